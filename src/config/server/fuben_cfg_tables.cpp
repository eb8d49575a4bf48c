/*
 * Defines the table globals of 22 dungeon and scene modules, registers the loaders that fill them,
 * and offers one lookup over the left-view table. Each global is built on its module's path, and a
 * file struct with a single member of the global's name receives the module's contents. The
 * Register helper connects the two: its callback moves the loaded table into the global.
 * ExpFbSceneIds then reads through such a global and has to cope with a table that isn't there.
 * The path constant used for a global must be the one used in its Register call, since it links
 * reads of the global to its loader.
 */
#include "config/server/fuben_cfg_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<CommonLeftViewStatusTable> CommonLeftViewStatusType{ServerModule(server_path::kCommonLeftViewStatusType)};
TableGlobal<CommonLeftViewConfigTable> CommonLeftViewConfig{ServerModule(server_path::kCommonLeftViewConfig)};
TableGlobal<TryPracticeFubenTable> TryPracticeFubenConfig{ServerModule(server_path::kTryPracticeFubenConfig)};
TableGlobal<CrossExpeditionTable> CrossExpeditionConfig{ServerModule(server_path::kCrossExpeditionConfig)};
TableGlobal<XiLingHuanJingTable> XiLingHuanJingConfig{ServerModule(server_path::kXiLingHuanJingConfig)};
TableGlobal<FreeVipBossTable> FreeVipBossCfg{ServerModule(server_path::kFreeVipBossCfg)};
TableGlobal<GodDemonFubenTable> GodDemonFubenCfg{ServerModule(server_path::kGodDemonFubenCfg)};
TableGlobal<TeamFubenTable> TeamFubenConfig{ServerModule(server_path::kTeamFubenConfig)};
TableGlobal<TafangFubenTable> TafangFubenCfg{ServerModule(server_path::kTafangFubenCfg)};
TableGlobal<GuardFubenTable> GuardFubenCfg{ServerModule(server_path::kGuardFubenCfg)};
TableGlobal<RideEquipFbTable> RideEquipFbConfig{ServerModule(server_path::kRideEquipFbConfig)};
// The table is the row list itself, with no struct around it, so readers index the global's value
// directly. FubenAwardCfg below has the same shape.
TableGlobal<std::vector<MaterialFbIdRow>> MaterialFbIdCfg{ServerModule(server_path::kMaterialFbIdCfg)};
// This global and the next share SceneIdTable, so exchanging them would still compile; the path is
// what decides which scene ids each one holds.
TableGlobal<SceneIdTable> GuildDemonCfg{ServerModule(server_path::kGuildDemonCfg)};
TableGlobal<SceneIdTable> GuildInvadeCfg{ServerModule(server_path::kGuildInvadeCfg)};
TableGlobal<GameFubenTable> GameFubenCfg{ServerModule(server_path::kGameFubenCfg)};
TableGlobal<std::vector<FubenTaskRow>> FubenAwardCfg{ServerModule(server_path::kFubenAwardCfg)};
// Not to be confused with ChallengeFubenConfig below: the two have different table types and come
// from different modules.
TableGlobal<ChallengeFubenTable> challenge_fuben_cfg{ServerModule(server_path::kChallengeFubenCfg)};
TableGlobal<GuildBossTable> GuildBossConfig{ServerModule(server_path::kGuildBossConfig)};
TableGlobal<PreciousPlaceTable> PreciousPlaceConfig{ServerModule(server_path::kPreciousPlaceConfig)};
TableGlobal<ChallengeFubenConfigTable> ChallengeFubenConfig{ServerModule(server_path::kChallengeFubenConfig)};
TableGlobal<FatalIslandTable> FatalIslandConfig{ServerModule(server_path::kFatalIslandConfig)};
TableGlobal<GrabTreasureActivTable> GrabTreasureActivCfg{ServerModule(server_path::kGrabTreasureActivCfg)};

namespace {
// These structs and the Register template sit in an unnamed namespace, so a helper of the same
// name in another source file stays a separate function.
struct CommonLeftViewStatusTypeFile {
  CommonLeftViewStatusTable CommonLeftViewStatusType;
  FIELDS(CommonLeftViewStatusType)
};
struct CommonLeftViewConfigFile {
  CommonLeftViewConfigTable CommonLeftViewConfig;
  FIELDS(CommonLeftViewConfig)
};
struct TryPracticeFubenConfigFile {
  TryPracticeFubenTable TryPracticeFubenConfig;
  FIELDS(TryPracticeFubenConfig)
};
struct CrossExpeditionConfigFile {
  CrossExpeditionTable CrossExpeditionConfig;
  FIELDS(CrossExpeditionConfig)
};
struct XiLingHuanJingConfigFile {
  XiLingHuanJingTable XiLingHuanJingConfig;
  FIELDS(XiLingHuanJingConfig)
};
struct FreeVipBossCfgFile {
  FreeVipBossTable FreeVipBossCfg;
  FIELDS(FreeVipBossCfg)
};
struct GodDemonFubenCfgFile {
  GodDemonFubenTable GodDemonFubenCfg;
  FIELDS(GodDemonFubenCfg)
};
struct FatalIslandConfigFile {
  FatalIslandTable FatalIslandConfig;
  FIELDS(FatalIslandConfig)
};
struct GrabTreasureActivCfgFile {
  GrabTreasureActivTable GrabTreasureActivCfg;
  FIELDS(GrabTreasureActivCfg)
};
struct TeamFubenConfigFile {
  TeamFubenTable TeamFubenConfig;
  FIELDS(TeamFubenConfig)
};
struct TafangFubenCfgFile {
  TafangFubenTable TafangFubenCfg;
  FIELDS(TafangFubenCfg)
};
struct GuardFubenCfgFile {
  GuardFubenTable GuardFubenCfg;
  FIELDS(GuardFubenCfg)
};
struct RideEquipFbConfigFile {
  RideEquipFbTable RideEquipFbConfig;
  FIELDS(RideEquipFbConfig)
};
// The single member is a plain vector, so the rows are moved into the global as one list.
struct MaterialFbIdCfgFile {
  std::vector<MaterialFbIdRow> MaterialFbIdCfg;
  FIELDS(MaterialFbIdCfg)
};
// Same form as GuildInvadeCfgFile, yet not interchangeable with it: the member's name is what
// FIELDS receives, and it differs between the two modules.
struct GuildDemonCfgFile {
  SceneIdTable GuildDemonCfg;
  FIELDS(GuildDemonCfg)
};
struct GuildInvadeCfgFile {
  SceneIdTable GuildInvadeCfg;
  FIELDS(GuildInvadeCfg)
};
struct GameFubenCfgFile {
  GameFubenTable GameFubenCfg;
  FIELDS(GameFubenCfg)
};
struct FubenAwardCfgFile {
  std::vector<FubenTaskRow> FubenAwardCfg;
  FIELDS(FubenAwardCfg)
};
// Keeps the lower-case spelling of its member, because the member's name has to agree with the
// module's own table name.
struct challenge_fuben_cfgFile {
  ChallengeFubenTable challenge_fuben_cfg;
  FIELDS(challenge_fuben_cfg)
};
struct PreciousPlaceFile {
  PreciousPlaceTable PreciousPlaceConfig;
  FIELDS(PreciousPlaceConfig)
};
struct ChallengeFubenConfigFile {
  ChallengeFubenConfigTable ChallengeFubenConfig;
  FIELDS(ChallengeFubenConfig)
};
struct GuildBossFile {
  GuildBossTable GuildBossConfig;
  FIELDS(GuildBossConfig)
};

// Stores the file's one global where its readers look.
template <class File, class Table, class Member>
void Register(ModuleRegistry& registry, std::string_view path, TableGlobal<Table>& global, Member member) {
  // The callback may outlive this call, so it holds the member pointer by value. The reference to
  // the global remains valid because the arguments passed below are namespace-scope objects. The
  // callback's string argument is unused, as one path serves one global.
  RegisterGlobals<File>(registry, ServerModule(path), [&global, member](const std::string&, File&& f) {
    // Moving out of the file struct leaves its member emptied, which is harmless as the callback
    // has no further use for it. Table is deduced from the global, so a member of an unrelated
    // type is rejected at compile time.
    global = std::make_shared<const Table>(std::move(f.*member));
  });
}
}  // namespace

// The bound is written out, so a missing entry would not be reported: the array would simply end
// in an empty path. Adding a module means raising 22 here, adding its path and adding a Register
// call below.
const std::string_view kFubenCfgModules[22] = {
    server_path::kCommonLeftViewStatusType,
    server_path::kCommonLeftViewConfig,
    server_path::kTryPracticeFubenConfig,
    server_path::kCrossExpeditionConfig,
    server_path::kXiLingHuanJingConfig,
    server_path::kFreeVipBossCfg,
    server_path::kGodDemonFubenCfg,
    server_path::kTeamFubenConfig,
    server_path::kTafangFubenCfg,
    server_path::kGuardFubenCfg,
    server_path::kRideEquipFbConfig,
    server_path::kMaterialFbIdCfg,
    server_path::kGuildDemonCfg,
    server_path::kGuildInvadeCfg,
    server_path::kGameFubenCfg,
    server_path::kFubenAwardCfg,
    server_path::kChallengeFubenCfg,
    server_path::kGuildBossConfig,
    server_path::kPreciousPlaceConfig,
    server_path::kChallengeFubenConfig,
    server_path::kFatalIslandConfig,
    server_path::kGrabTreasureActivCfg,
};

// Resolves the scenes in two steps, from the view's name to its type and from the type to its row.
// For example, if ViewType maps "ExpFB" to 3 and row 3 of ViewConfig lists scenes 101 and 102, the
// result is {101, 102}. No value means the table, the name or the row is absent; a row with an
// empty list gives an empty vector instead, so callers can tell the cases apart.
std::optional<std::vector<int32_t>> ExpFbSceneIds() {
  // Fetched once, so both lookups below work on the same table.
  auto table = CommonLeftViewConfig.get();
  if (!table) return std::nullopt;
  // Using find leaves the map unchanged and makes an absent name visible, instead of producing a
  // default type that might match some other row.
  auto type = table->ViewType.find("ExpFB");
  if (type == table->ViewType.end()) return std::nullopt;
  auto row = table->ViewConfig.find(type->second);
  if (row == table->ViewConfig.end()) return std::nullopt;
  // Returns a copy of the list, so the caller's result does not depend on the table staying
  // loaded.
  return row->second.sceneIdList;
}

// Covers the same 22 modules as kFubenCfgModules, though not in the same order: FatalIslandConfig
// and GrabTreasureActivCfg come after GodDemonFubenCfg here and last in the list. Compare the two
// by name, not by position, when changing either.
void RegisterFubenCfgTables(ModuleRegistry& registry) {
  Register<CommonLeftViewStatusTypeFile>(registry, server_path::kCommonLeftViewStatusType, CommonLeftViewStatusType, &CommonLeftViewStatusTypeFile::CommonLeftViewStatusType);
  Register<CommonLeftViewConfigFile>(registry, server_path::kCommonLeftViewConfig, CommonLeftViewConfig, &CommonLeftViewConfigFile::CommonLeftViewConfig);
  Register<TryPracticeFubenConfigFile>(registry, server_path::kTryPracticeFubenConfig, TryPracticeFubenConfig, &TryPracticeFubenConfigFile::TryPracticeFubenConfig);
  Register<CrossExpeditionConfigFile>(registry, server_path::kCrossExpeditionConfig, CrossExpeditionConfig, &CrossExpeditionConfigFile::CrossExpeditionConfig);
  Register<XiLingHuanJingConfigFile>(registry, server_path::kXiLingHuanJingConfig, XiLingHuanJingConfig, &XiLingHuanJingConfigFile::XiLingHuanJingConfig);
  Register<FreeVipBossCfgFile>(registry, server_path::kFreeVipBossCfg, FreeVipBossCfg, &FreeVipBossCfgFile::FreeVipBossCfg);
  Register<GodDemonFubenCfgFile>(registry, server_path::kGodDemonFubenCfg, GodDemonFubenCfg, &GodDemonFubenCfgFile::GodDemonFubenCfg);
  Register<FatalIslandConfigFile>(registry, server_path::kFatalIslandConfig, FatalIslandConfig, &FatalIslandConfigFile::FatalIslandConfig);
  Register<GrabTreasureActivCfgFile>(registry, server_path::kGrabTreasureActivCfg, GrabTreasureActivCfg, &GrabTreasureActivCfgFile::GrabTreasureActivCfg);
  Register<TeamFubenConfigFile>(registry, server_path::kTeamFubenConfig, TeamFubenConfig, &TeamFubenConfigFile::TeamFubenConfig);
  Register<TafangFubenCfgFile>(registry, server_path::kTafangFubenCfg, TafangFubenCfg, &TafangFubenCfgFile::TafangFubenCfg);
  Register<GuardFubenCfgFile>(registry, server_path::kGuardFubenCfg, GuardFubenCfg, &GuardFubenCfgFile::GuardFubenCfg);
  Register<RideEquipFbConfigFile>(registry, server_path::kRideEquipFbConfig, RideEquipFbConfig, &RideEquipFbConfigFile::RideEquipFbConfig);
  Register<MaterialFbIdCfgFile>(registry, server_path::kMaterialFbIdCfg, MaterialFbIdCfg, &MaterialFbIdCfgFile::MaterialFbIdCfg);
  // For this call and the next, path, global and member must be changed together, because their
  // common table type hides a mix-up from the compiler.
  Register<GuildDemonCfgFile>(registry, server_path::kGuildDemonCfg, GuildDemonCfg, &GuildDemonCfgFile::GuildDemonCfg);
  Register<GuildInvadeCfgFile>(registry, server_path::kGuildInvadeCfg, GuildInvadeCfg, &GuildInvadeCfgFile::GuildInvadeCfg);
  Register<GameFubenCfgFile>(registry, server_path::kGameFubenCfg, GameFubenCfg, &GameFubenCfgFile::GameFubenCfg);
  Register<FubenAwardCfgFile>(registry, server_path::kFubenAwardCfg, FubenAwardCfg, &FubenAwardCfgFile::FubenAwardCfg);
  Register<challenge_fuben_cfgFile>(registry, server_path::kChallengeFubenCfg, challenge_fuben_cfg, &challenge_fuben_cfgFile::challenge_fuben_cfg);
  Register<GuildBossFile>(registry, server_path::kGuildBossConfig, GuildBossConfig, &GuildBossFile::GuildBossConfig);
  Register<PreciousPlaceFile>(registry, server_path::kPreciousPlaceConfig, PreciousPlaceConfig, &PreciousPlaceFile::PreciousPlaceConfig);
  Register<ChallengeFubenConfigFile>(registry, server_path::kChallengeFubenConfig, ChallengeFubenConfig, &ChallengeFubenConfigFile::ChallengeFubenConfig);
}
