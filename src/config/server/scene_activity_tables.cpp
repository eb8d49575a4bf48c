/*
 * Ties four scene activity modules to their globals. Each file struct receives one module's
 * content, and the Register template holds the shared step of moving the struct's one member into
 * a shared const table for the global.
 */
#include "config/server/scene_activity_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<std::vector<GodShieldFbRow>> GodShieldFbConfig{ServerModule(server_path::kGodShieldFbConfig)};
TableGlobal<SimpleFbCommTable> SimpleFbCommConfig{ServerModule(server_path::kSimpleFbCommConfig)};
TableGlobal<CampFlagBattleTable> CampFlagBattleConfig{ServerModule(server_path::kCampFlagBattleConfig)};
TableGlobal<AddExpActTable> AddExpActConfig{ServerModule(server_path::kAddExpActConfig)};

namespace {
struct GodShieldFbFile {
  std::vector<GodShieldFbRow> GodShieldFbConfig;
  FIELDS(GodShieldFbConfig)
};
struct SimpleFbCommFile {
  SimpleFbCommTable SimpleFbCommConfig;
  FIELDS(SimpleFbCommConfig)
};
struct CampFlagBattleFile {
  CampFlagBattleTable CampFlagBattleConfig;
  FIELDS(CampFlagBattleConfig)
};
struct AddExpActFile {
  AddExpActTable AddExpActConfig;
  FIELDS(AddExpActConfig)
};

// Only File is named by the callers; Table and Member are deduced from the global and the member
// pointer. The callback outlives this call, so it copies the member pointer but may refer to the
// global, which lives as long as the program.
template <class File, class Table, class Member>
void Register(ModuleRegistry& registry, std::string_view path, TableGlobal<Table>& global, Member member) {
  RegisterGlobals<File>(registry, ServerModule(path), [&global, member](const std::string&, File&& f) {
    global = std::make_shared<const Table>(std::move(f.*member));
  });
}
}  // namespace

// The header's extern declaration gives this const array external linkage; without it the array
// would be private to this source. The length 4 stands in both places and must change together.
const std::string_view kSceneActivityModules[4] = {
    server_path::kGodShieldFbConfig,
    server_path::kSimpleFbCommConfig,
    server_path::kCampFlagBattleConfig,
    server_path::kAddExpActConfig,
};

void RegisterSceneActivityTables(ModuleRegistry& registry) {
  Register<GodShieldFbFile>(registry, server_path::kGodShieldFbConfig, GodShieldFbConfig, &GodShieldFbFile::GodShieldFbConfig);
  Register<SimpleFbCommFile>(registry, server_path::kSimpleFbCommConfig, SimpleFbCommConfig,
                             &SimpleFbCommFile::SimpleFbCommConfig);
  Register<CampFlagBattleFile>(registry, server_path::kCampFlagBattleConfig, CampFlagBattleConfig,
                               &CampFlagBattleFile::CampFlagBattleConfig);
  Register<AddExpActFile>(registry, server_path::kAddExpActConfig, AddExpActConfig, &AddExpActFile::AddExpActConfig);
}
