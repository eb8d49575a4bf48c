/*
 * Ties the tower module to its global table: the callback moves the parsed member into a new const
 * table.
 */
#include "config/server/monster_tower_table.h"

#include <memory>
#include <string>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<MonsterTowerTable> MonsterTowerCfg{ServerModule(server_path::kMonsterTowerCfg)};

namespace {
struct MonsterTowerFile {
  MonsterTowerTable MonsterTowerCfg;
  FIELDS(MonsterTowerCfg)
};
}  // namespace

void RegisterMonsterTowerTable(ModuleRegistry& registry) {
  RegisterGlobals<MonsterTowerFile>(registry, ServerModule(server_path::kMonsterTowerCfg),
                                    [](const std::string&, MonsterTowerFile&& f) {
                                      // The new table is complete before the assignment, so if
                                      // building it throws, the global keeps its earlier value.
                                      MonsterTowerCfg = std::make_shared<const MonsterTowerTable>(std::move(f.MonsterTowerCfg));
                                    });
}
