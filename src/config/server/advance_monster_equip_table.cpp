/*
 * Publishes the boss card rows: the registered callback receives the module's parsed file and
 * moves its one member into the global as an immutable shared table.
 */
#include "config/server/advance_monster_equip_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<std::vector<AdvanceMonsterEquipRow>> AdvanceMonsterEquipCfg{
    ServerModule(server_path::kAdvanceMonsterEquipCfg)};

namespace {
// The member shares the global's name, so the callback below needs `f.` to reach the parsed rows.
struct AdvanceMonsterEquipFile {
  std::vector<AdvanceMonsterEquipRow> AdvanceMonsterEquipCfg;
  FIELDS(AdvanceMonsterEquipCfg)
};
}  // namespace

void RegisterAdvanceMonsterEquipTable(ModuleRegistry& registry) {
  RegisterGlobals<AdvanceMonsterEquipFile>(
      registry, ServerModule(server_path::kAdvanceMonsterEquipCfg), [](const std::string&, AdvanceMonsterEquipFile&& f) {
        AdvanceMonsterEquipCfg = std::make_shared<const std::vector<AdvanceMonsterEquipRow>>(std::move(f.AdvanceMonsterEquipCfg));
      });
}
