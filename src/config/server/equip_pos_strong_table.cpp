#include "config/server/equip_pos_strong_table.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

namespace {

struct EquipPosStrongFile {
  EquipPosStrongTable EquipPosStrongConfig;
  EquipSlotStrongTable EquipSlotStrongCfg;
  FIELDS(EquipPosStrongConfig, EquipSlotStrongCfg)
};

}  // namespace

void RegisterEquipPosStrongTable(ModuleRegistry& registry) {
  RegisterGlobals<EquipPosStrongFile>(registry, ServerModule(server_path::kEquipPosStrongConfig),
                                      [](const std::string&, EquipPosStrongFile&& f) {
                                        EquipPosStrongConfig =
                                            std::make_shared<const EquipPosStrongTable>(std::move(f.EquipPosStrongConfig));
                                        EquipSlotStrongCfg =
                                            std::make_shared<const EquipSlotStrongTable>(std::move(f.EquipSlotStrongCfg));
                                      });
}
