/*
 * Defines the table globals of the activity scenes and special dungeons, and the loaders that fill
 * them. Each module passes through the same three pieces: a global built on the module's path, a
 * file struct whose single member carries the global's name, and a Register call that ties the two
 * together. Once a module's file has been read into its struct, the callback moves the table out
 * and stores it in the global. A new table therefore needs all three pieces, plus an entry in the
 * module list.
 */
#include "config/server/fuben_activity_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<DemonBossTable> DemonBossConfig{ServerModule(server_path::kDemonBossConfig)};
TableGlobal<CrossGuildHcWarTable> CrossGuildHcWarConfig{ServerModule(server_path::kCrossGuildHcWarConfig)};
TableGlobal<HcCityWarTable> HcCityWarConfig{ServerModule(server_path::kHcCityWarConfig)};
TableGlobal<SwornBrotherTable> SwornBrotherConfig{ServerModule(server_path::kSwornBrotherConfig)};
TableGlobal<WorldBossAwardTable> WorldBossConfig{ServerModule(server_path::kWorldBossConfig)};
TableGlobal<GuildSpeedTable> GuildSpeedCfg{ServerModule(server_path::kGuildSpeedCfg)};
TableGlobal<GuildTreasureTable> GuildTreasureCfg{ServerModule(server_path::kGuildTreasureCfg)};
TableGlobal<ElementFubenTable> ElementFubenConfig{ServerModule(server_path::kElementFubenConfig)};
TableGlobal<BabyFieldTable> BabyFieldConfig{ServerModule(server_path::kBabyFieldConfig)};
TableGlobal<ShenHuaTowerTable> ShenHuaTowerConfig{ServerModule(server_path::kShenHuaTowerConfig)};
// Has the same table type as the global above, so the compiler can't notice if the two towers are
// swapped; only the path and the member name keep them apart.
TableGlobal<ShenHuaTowerTable> YueMoTowerConfig{ServerModule(server_path::kYueMoTowerConfig)};
TableGlobal<ElementBattleTable> ElementBattleConfig{ServerModule(server_path::kElementBattleConfig)};
TableGlobal<WingGodFbTable> WingGodFbConfig{ServerModule(server_path::kWingGodFbConfig)};

namespace {
// A module's file: its one table under the table's name.
#define TABLE_FILE(File, Table, Name) \
  struct File {                       \
    Table Name;                       \
    FIELDS(Name)                      \
  };
// The third argument becomes the member's name and also reaches FIELDS, so it must be spelled as
// the table is in the module. That is why the two towers need separate structs although they share
// ShenHuaTowerTable.
TABLE_FILE(DemonBossFile, DemonBossTable, DemonBossConfig)
TABLE_FILE(CrossGuildHcWarFile, CrossGuildHcWarTable, CrossGuildHcWarConfig)
TABLE_FILE(HcCityWarFile, HcCityWarTable, HcCityWarConfig)
TABLE_FILE(SwornBrotherFile, SwornBrotherTable, SwornBrotherConfig)
TABLE_FILE(WorldBossFile, WorldBossAwardTable, WorldBossConfig)
TABLE_FILE(GuildSpeedFile, GuildSpeedTable, GuildSpeedCfg)
TABLE_FILE(ElementFubenFile, ElementFubenTable, ElementFubenConfig)
TABLE_FILE(BabyFieldFile, BabyFieldTable, BabyFieldConfig)
TABLE_FILE(ShenHuaTowerFile, ShenHuaTowerTable, ShenHuaTowerConfig)
TABLE_FILE(YueMoTowerFile, ShenHuaTowerTable, YueMoTowerConfig)
TABLE_FILE(GuildTreasureFile, GuildTreasureTable, GuildTreasureCfg)
TABLE_FILE(ElementBattleFile, ElementBattleTable, ElementBattleConfig)
TABLE_FILE(WingGodFbFile, WingGodFbTable, WingGodFbConfig)
#undef TABLE_FILE

template <class File, class Table, class Member>
void Register(ModuleRegistry& registry, std::string_view path, TableGlobal<Table>& global, Member member) {
  // The global is captured by reference, which stays valid because the callers pass
  // namespace-scope objects; the member pointer is a parameter, so it is captured by value to
  // outlive this call. File has to be named at each call, as no parameter type mentions it.
  RegisterGlobals<File>(registry, ServerModule(path), [&global, member](const std::string&, File&& f) {
    // A named rvalue reference is an lvalue, so without std::move the nested rows would be copied.
    // The table is complete before it is assigned, and a repeated load replaces it whole.
    global = std::make_shared<const Table>(std::move(f.*member));
  });
}
}  // namespace

// The size is repeated in the header's extern declaration, and both must change with the list. One
// entry too many fails to compile, but one too few leaves an empty path at the end.
const std::string_view kFubenActivityModules[13] = {
    server_path::kDemonBossConfig,    server_path::kCrossGuildHcWarConfig, server_path::kHcCityWarConfig,
    server_path::kSwornBrotherConfig, server_path::kWorldBossConfig,       server_path::kGuildSpeedCfg,
    server_path::kElementFubenConfig, server_path::kBabyFieldConfig,       server_path::kShenHuaTowerConfig,
    server_path::kYueMoTowerConfig,   server_path::kGuildTreasureCfg,      server_path::kElementBattleConfig,
    server_path::kWingGodFbConfig,
};

// Registers the same 13 modules as the list above, in the same order; nothing but this match keeps
// the two in step.
void RegisterFubenActivityTables(ModuleRegistry& registry) {
  Register<DemonBossFile>(registry, server_path::kDemonBossConfig, DemonBossConfig, &DemonBossFile::DemonBossConfig);
  Register<CrossGuildHcWarFile>(registry, server_path::kCrossGuildHcWarConfig, CrossGuildHcWarConfig,
                                &CrossGuildHcWarFile::CrossGuildHcWarConfig);
  Register<HcCityWarFile>(registry, server_path::kHcCityWarConfig, HcCityWarConfig, &HcCityWarFile::HcCityWarConfig);
  Register<SwornBrotherFile>(registry, server_path::kSwornBrotherConfig, SwornBrotherConfig,
                             &SwornBrotherFile::SwornBrotherConfig);
  Register<WorldBossFile>(registry, server_path::kWorldBossConfig, WorldBossConfig, &WorldBossFile::WorldBossConfig);
  Register<GuildSpeedFile>(registry, server_path::kGuildSpeedCfg, GuildSpeedCfg, &GuildSpeedFile::GuildSpeedCfg);
  Register<ElementFubenFile>(registry, server_path::kElementFubenConfig, ElementFubenConfig,
                             &ElementFubenFile::ElementFubenConfig);
  Register<BabyFieldFile>(registry, server_path::kBabyFieldConfig, BabyFieldConfig, &BabyFieldFile::BabyFieldConfig);
  Register<ShenHuaTowerFile>(registry, server_path::kShenHuaTowerConfig, ShenHuaTowerConfig,
                             &ShenHuaTowerFile::ShenHuaTowerConfig);
  Register<YueMoTowerFile>(registry, server_path::kYueMoTowerConfig, YueMoTowerConfig, &YueMoTowerFile::YueMoTowerConfig);
  Register<GuildTreasureFile>(registry, server_path::kGuildTreasureCfg, GuildTreasureCfg,
                              &GuildTreasureFile::GuildTreasureCfg);
  Register<ElementBattleFile>(registry, server_path::kElementBattleConfig, ElementBattleConfig,
                              &ElementBattleFile::ElementBattleConfig);
  Register<WingGodFbFile>(registry, server_path::kWingGodFbConfig, WingGodFbConfig, &WingGodFbFile::WingGodFbConfig);
}
