/*
 * Fills the rebirth refining global when its module loads. The nested position and level lists are
 * read into a wrapper struct and moved from there into a shared const table, so readers can hold
 * the table but not change it.
 */
#include "config/server/rebirth_equip_strong_table.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<RebirthEquipStrongTable> RebirthEquipStrongConfig{ServerModule(server_path::kRebirthEquipStrongConfig)};

namespace {

struct RebirthEquipStrongFile {
  RebirthEquipStrongTable RebirthEquipStrongConfig;
  FIELDS(RebirthEquipStrongConfig)
};

}  // namespace

// The path given here must be the one the global was built with, as both name the module that
// defines it.
void RegisterRebirthEquipStrongTable(ModuleRegistry& registry) {
  RegisterGlobals<RebirthEquipStrongFile>(registry, ServerModule(server_path::kRebirthEquipStrongConfig),
                                          [](const std::string&, RebirthEquipStrongFile&& f) {
                                            RebirthEquipStrongConfig = std::make_shared<const RebirthEquipStrongTable>(
                                                std::move(f.RebirthEquipStrongConfig));
                                          });
}
