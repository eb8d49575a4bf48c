#pragma once
// The boss kinds' scenes (modules boss/NewWorldBossCfg, boss/GodBeastBossConfig,
// boss/XunBaoBossConfig, crossboss/CrossBossConfig and boss/ZhuanShengBossConfig): which scenes
// hold world bosses, god-beast bosses, treasure bosses, cross-server bosses and rebirth bosses,
// where a cross-server, god-beast or rebirth boss stands and what the world and god-beast bosses
// show as rewards. Only the fields the map, the HUD and the dungeon panels read; the boss
// features add theirs. Table globals: the boot holds their modules back until the first read.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kNewWorldBossCfg = "boss/NewWorldBossCfg";
inline constexpr std::string_view kGodBeastBossConfig = "boss/GodBeastBossConfig";
inline constexpr std::string_view kXunBaoBossConfig = "boss/XunBaoBossConfig";
inline constexpr std::string_view kCrossBossConfig = "crossboss/CrossBossConfig";
inline constexpr std::string_view kZhuanShengBossConfig = "boss/ZhuanShengBossConfig";
}  // namespace server_path

struct WorldBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  AwardList showKillAwards;  // what a kill shows as its reward
  FIELDS(bossId, sceneId, showKillAwards)
};
struct NewWorldBossTable {
  std::vector<WorldBossRow> bossList;
  FIELDS(bossList)
};

// An area: its scene and its boss ids, one per boss kind in kind order.
struct GodBeastSceneRow {
  int32_t sceneId = 0;
  std::vector<int32_t> bossIds;
  FIELDS(sceneId, bossIds)
};
struct GodBeastBossCfg {
  std::vector<int32_t> findPos;  // {x, y}: where the role walks to meet it
  AwardList showAwards;
  FIELDS(findPos, showAwards)
};
struct GodBeastBossTable {
  std::vector<GodBeastSceneRow> sceneList;
  KeyedRows<int32_t, GodBeastBossCfg> bossIdCfg;  // by boss id
  FIELDS(sceneList, bossIdCfg)
};

struct XunBaoBossRow {
  int32_t bossId = 0;
  int32_t bossSceneId = 0;
  int32_t fubenID = 0;  // the dungeon the boss is fought in
  FIELDS(bossId, bossSceneId, fubenID)
};
struct XunBaoBossTable {
  std::vector<XunBaoBossRow> bossList;
  FIELDS(bossList)
};

struct CrossBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  std::vector<int32_t> pos;  // {x, y}: the boss's tile
  FIELDS(bossId, sceneId, pos)
};
struct CrossBossTable {
  std::vector<CrossBossRow> BossList;
  FIELDS(BossList)
};

// A rebirth boss and where it stands; the rows of one floor follow each other, the floors in
// layer order.
struct ZhuanShengBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  int32_t bossPosX = 0;
  int32_t bossPosY = 0;
  FIELDS(bossId, sceneId, bossPosX, bossPosY)
};
struct ZhuanShengBossTable {
  std::vector<ZhuanShengBossRow> bossList;
  int32_t mainTaskScene = 0;  // the scene and dungeon of the main task's rebirth boss
  int32_t mainTaskFuben = 0;
  FIELDS(bossList, mainTaskScene, mainTaskFuben)
};

// The loaded globals; null until their modules have loaded.
inline TableGlobal<NewWorldBossTable> NewWorldBossCfg{ServerModule(server_path::kNewWorldBossCfg)};
inline TableGlobal<GodBeastBossTable> GodBeastBossConfig{ServerModule(server_path::kGodBeastBossConfig)};
inline TableGlobal<XunBaoBossTable> XunBaoBossConfig{ServerModule(server_path::kXunBaoBossConfig)};
inline TableGlobal<CrossBossTable> CrossBossConfig{ServerModule(server_path::kCrossBossConfig)};
inline TableGlobal<ZhuanShengBossTable> ZhuanShengBossConfig{ServerModule(server_path::kZhuanShengBossConfig)};

void RegisterBossSceneTables(ModuleRegistry& registry);
