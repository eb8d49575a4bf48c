/*
 * Publishes the tables of the wild, personal, ShanHai, QunXiong and history bosses and of the
 * teleport scenes. RegisterBossTables hands each module path to Register together with the global
 * to fill and the wrapper member to take the table from. The globals stay null until their
 * handlers have run, so readers have to allow for a table that is not there yet.
 */
#include "config/server/boss_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<WildBossTable> WildBossConfig{ServerModule(server_path::kWildBossConfig)};
TableGlobal<PersonBossTable> PersonBossConfig{ServerModule(server_path::kPersonBossConfig)};
TableGlobal<ShanhaiBossTable> ShanhaiBossConfig{ServerModule(server_path::kShanhaiBossConfig)};
TableGlobal<QunXiongBossTable> QunXiongBossConfig{ServerModule(server_path::kQunXiongBossConfig)};
TableGlobal<HistoryBossTable> HistoryBossConfig{ServerModule(server_path::kHistoryBossConfig)};
TableGlobal<TeleportSceneTable> TeleportSceneConfig{ServerModule(server_path::kTeleportSceneConfig)};

namespace {
// To add a table, give it a wrapper like this, a global above and a Register call below, all with
// the same path constant.
struct WildBossFile {
  WildBossTable WildBossConfig;
  FIELDS(WildBossConfig)
};
struct PersonBossFile {
  PersonBossTable PersonBossConfig;
  FIELDS(PersonBossConfig)
};
struct ShanhaiBossFile {
  ShanhaiBossTable ShanhaiBossConfig;
  FIELDS(ShanhaiBossConfig)
};
struct QunXiongBossFile {
  QunXiongBossTable QunXiongBossConfig;
  FIELDS(QunXiongBossConfig)
};
struct HistoryBossFile {
  HistoryBossTable HistoryBossConfig;
  FIELDS(HistoryBossConfig)
};
struct TeleportSceneFile {
  TeleportSceneTable TeleportSceneConfig;
  FIELDS(TeleportSceneConfig)
};

// Ties one module to one global. The unnamed namespace keeps this helper local to the file, so
// another file may define its own Register without a clash. A member whose type can't build Table
// fails to compile.
template <class File, class Table, class Member>
void Register(ModuleRegistry& registry, std::string_view path, TableGlobal<Table>& global, Member member) {
  RegisterGlobals<File>(registry, ServerModule(path), [&global, member](const std::string&, File&& f) {
    // Moving avoids copying the rows; the wrapper is a temporary of the load and is not read
    // afterwards.
    global = std::make_shared<const Table>(std::move(f.*member));
  });
}
}  // namespace

void RegisterBossTables(ModuleRegistry& registry) {
  Register<WildBossFile>(registry, server_path::kWildBossConfig, WildBossConfig, &WildBossFile::WildBossConfig);
  Register<PersonBossFile>(registry, server_path::kPersonBossConfig, PersonBossConfig, &PersonBossFile::PersonBossConfig);
  Register<ShanhaiBossFile>(registry, server_path::kShanhaiBossConfig, ShanhaiBossConfig,
                            &ShanhaiBossFile::ShanhaiBossConfig);
  Register<QunXiongBossFile>(registry, server_path::kQunXiongBossConfig, QunXiongBossConfig,
                             &QunXiongBossFile::QunXiongBossConfig);
  Register<HistoryBossFile>(registry, server_path::kHistoryBossConfig, HistoryBossConfig,
                            &HistoryBossFile::HistoryBossConfig);
  Register<TeleportSceneFile>(registry, server_path::kTeleportSceneConfig, TeleportSceneConfig,
                              &TeleportSceneFile::TeleportSceneConfig);
}
