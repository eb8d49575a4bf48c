/*
 * Publishes one config module as a shared read-only global. The register function only sets up the
 * load; when the load runs, the lambda moves the parsed table into the global.
 */
#include "config/server/equip_pos_inject_soul_table.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<EquipPosInjectSoulTable> EquipPosInjectSoulCfg{ServerModule(server_path::kEquipPosInjectSoulCfg)};

namespace {

struct EquipPosInjectSoulFile {
  EquipPosInjectSoulTable EquipPosInjectSoulCfg;
  FIELDS(EquipPosInjectSoulCfg)
};

}  // namespace

void RegisterEquipPosInjectSoulTable(ModuleRegistry& registry) {
  RegisterGlobals<EquipPosInjectSoulFile>(registry, ServerModule(server_path::kEquipPosInjectSoulCfg),
                                          [](const std::string&, EquipPosInjectSoulFile&& f) {
                                            // The bare name is the global and
                                            // f.EquipPosInjectSoulCfg the parsed member; the
                                            // assignment replaces the table as a whole.
                                            EquipPosInjectSoulCfg = std::make_shared<const EquipPosInjectSoulTable>(
                                                std::move(f.EquipPosInjectSoulCfg));
                                          });
}
