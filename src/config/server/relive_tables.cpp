/*
 * Ties five config modules to the globals that the revive dialog and the target heads read. Each
 * module has a small file struct whose single member bears the global's name; the table reader
 * fills the struct, and the callback given at registration wraps that member in a shared const
 * table and assigns it to the global. Until that callback has run, the global is null.
 */
#include "config/server/relive_tables.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<ReliveConfigTable> ReliveConfig{ServerModule(server_path::kReliveConfig)};
TableGlobal<GlobalConfigTable> GlobalConfig{ServerModule(server_path::kGlobalConfig)};
TableGlobal<WarfareFieldTable> WarfareFieldCfg{ServerModule(server_path::kWarfareFieldCfg)};
TableGlobal<CampWarTable> CampWarConfig{ServerModule(server_path::kCampWarConfig)};
TableGlobal<KeyedRows<int32_t, StdMonsterRow>> StdMonster{ServerModule(server_path::kStdMonster)};

namespace {

// The members of these structs share their names with the globals, so in the callbacks below the
// plain name is the global and f.name the table just read.
struct ReliveFile {
  ReliveConfigTable ReliveConfig;
  FIELDS(ReliveConfig)
};
struct GlobalFile {
  GlobalConfigTable GlobalConfig;
  FIELDS(GlobalConfig)
};
struct WarfareFile {
  WarfareFieldTable WarfareFieldCfg;
  FIELDS(WarfareFieldCfg)
};
struct CampWarFile {
  CampWarTable CampWarConfig;
  FIELDS(CampWarConfig)
};
struct MonsterFile {
  KeyedRows<int32_t, StdMonsterRow> StdMonster;
  FIELDS(StdMonster)
};

}  // namespace

void RegisterReliveTables(ModuleRegistry& registry) {
  RegisterGlobals<ReliveFile>(registry, ServerModule(server_path::kReliveConfig), [](const std::string&, ReliveFile&& f) {
    ReliveConfig = std::make_shared<const ReliveConfigTable>(std::move(f.ReliveConfig));
  });
  RegisterGlobals<GlobalFile>(registry, ServerModule(server_path::kGlobalConfig), [](const std::string&, GlobalFile&& f) {
    GlobalConfig = std::make_shared<const GlobalConfigTable>(std::move(f.GlobalConfig));
  });
  RegisterGlobals<WarfareFile>(registry, ServerModule(server_path::kWarfareFieldCfg),
                               [](const std::string&, WarfareFile&& f) {
                                 // Copied instead of moved: the table is a single integer, so a
                                 // move would save nothing.
                                 WarfareFieldCfg = std::make_shared<const WarfareFieldTable>(f.WarfareFieldCfg);
                               });
  RegisterGlobals<CampWarFile>(registry, ServerModule(server_path::kCampWarConfig),
                               [](const std::string&, CampWarFile&& f) {
                                 CampWarConfig = std::make_shared<const CampWarTable>(f.CampWarConfig);
                               });
  RegisterGlobals<MonsterFile>(registry, ServerModule(server_path::kStdMonster), [](const std::string&, MonsterFile&& f) {
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(std::move(f.StdMonster));
  });
}
