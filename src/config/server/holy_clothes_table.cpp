/*
 * Loads the soul gear table and the recovery task table, each from its own module into its own
 * global. RegisterGodSoulTables ties each path to a wrapper struct and a function that moves the
 * parsed table out of the wrapper into a shared constant object. Until that function has run, the
 * global stays null.
 */
#include "config/server/holy_clothes_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<GodSoulAwakeTable> GodSoulAwakeCfg{ServerModule(server_path::kGodSoulAwakeCfg)};
TableGlobal<EquipRecoveryTaskTable> EquipRecoveryTaskConfig{ServerModule(server_path::kEquipRecoveryTaskConfig)};

namespace {

// The member carries the name of the global that the module defines, so the field list finds the
// table under that name.
struct GodSoulAwakeFile {
  GodSoulAwakeTable GodSoulAwakeCfg;
  FIELDS(GodSoulAwakeCfg)
};

struct EquipRecoveryTaskFile {
  EquipRecoveryTaskTable EquipRecoveryTaskConfig;
  FIELDS(EquipRecoveryTaskConfig)
};

}  // namespace

void RegisterGodSoulTables(ModuleRegistry& registry) {
  RegisterGlobals<GodSoulAwakeFile>(registry, ServerModule(server_path::kGodSoulAwakeCfg),
                                    [](const std::string&, GodSoulAwakeFile&& f) {
                                      // Inside the lambda the bare name is the global, and
                                      // f.GodSoulAwakeCfg is the parsed table that gives up its
                                      // contents.
                                      GodSoulAwakeCfg = std::make_shared<const GodSoulAwakeTable>(std::move(f.GodSoulAwakeCfg));
                                    });
  RegisterGlobals<EquipRecoveryTaskFile>(registry, ServerModule(server_path::kEquipRecoveryTaskConfig),
                                         [](const std::string&, EquipRecoveryTaskFile&& f) {
                                           EquipRecoveryTaskConfig = std::make_shared<const EquipRecoveryTaskTable>(
                                               std::move(f.EquipRecoveryTaskConfig));
                                         });
}
