#pragma once
// The boss kinds' scenes (modules boss/NewWorldBossCfg, boss/GodBeastBossConfig,
// boss/XunBaoBossConfig, crossboss/CrossBossConfig, boss/ZhuanShengBossConfig and
// boss/BossRewardConfig): which scenes hold world bosses, god-beast bosses, treasure bosses,
// cross-server bosses, rebirth bosses and the bounty's bosses,
// where a cross-server, god-beast or rebirth boss stands and what the world and god-beast bosses
// show as rewards. Only
// the fields the map, the HUD and the dungeon panels read; the boss features add theirs. Table globals: the boot holds their modules back until the first read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
inline constexpr std::string_view kBossRewardConfig = "boss/BossRewardConfig";
}  // namespace server_path

struct WorldBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  AwardList showKillAwards;  // what a kill shows as its reward
  AwardList showTakeAwards;  // what taking part shows
  FIELDS(bossId, sceneId, showKillAwards, showTakeAwards)
};
// A reward set of a world or divine-beast boss result.
struct BossAwardLibRow {
  AwardList awards;
  FIELDS(awards)
};
struct NewWorldBossTable {
  std::vector<WorldBossRow> bossList;
  int32_t buyItemId = 0;     // the item that buys a kill chance
  int32_t recoverCount = 0;  // chances given back a day
  std::vector<BossAwardLibRow> awardLib;
  std::vector<int32_t> enterCircleBossScene;  // the first: the rebirth temple's hall
  FIELDS(bossList, buyItemId, recoverCount, awardLib, enterCircleBossScene)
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
  int32_t bossId = 0;
  int32_t level = 0;    // the four-symbol level the boss calls for
  int32_t skillId = 0;  // the symbol skill its tip names
  FIELDS(findPos, showAwards, bossId, level, skillId)
};
struct GodBeastBossTable {
  std::vector<GodBeastSceneRow> sceneList;
  KeyedRows<int32_t, GodBeastBossCfg> bossIdCfg;  // by boss id
  std::vector<BossAwardLibRow> awardLib;
  int32_t dayKillCount = 0;
  int32_t buyItemId = 0;
  FIELDS(sceneList, bossIdCfg, awardLib, dayKillCount, buyItemId)
};

struct XunBaoBossRow {
  int32_t bossId = 0;
  int32_t bossSceneId = 0;
  AwardList award;
  int32_t xunBaoLimit = 0;  // treasure hunts the role must have made
  int32_t fubenID = 0;      // the dungeon the boss is fought in
  std::string dropRate;     // the drop rate its row shows, as written
  FIELDS(bossId, bossSceneId, award, xunBaoLimit, fubenID, dropRate)
};
struct XunBaoBossTable {
  std::vector<XunBaoBossRow> bossList;
  FIELDS(bossList)
};

// An item and how many of it.
struct BossItemCount {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};
// A cross-server boss of one kind (crossBossType: 1 DaQian, 2 MoHua, 3 XianJin, 4 YueLing,
// 5 myth, 6 ShenXiao). page: its page within the kind; countryType: its country, for the myth
// kind the season; shwoAwards (so named in the table): what it shows as rewards; enterConsume:
// items an entry uses up; enterHasItemId: an item that must be held (0: none); dayCount: the
// day's fights (-1: no limit).
struct CrossBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  std::vector<int32_t> pos;  // {x, y}: the boss's tile
  int32_t crossBossType = 0;
  int32_t page = 0;
  int32_t countryType = 0;
  int32_t fubenID = 0;
  int32_t limitId = 0;
  AwardList shwoAwards;
  std::vector<BossItemCount> enterConsume;
  int32_t enterHasItemId = 0;
  int32_t dayCount = 0;
  AwardList buyAwards;
  int32_t isCrossBoss = 0;
  FIELDS(bossId, sceneId, pos, crossBossType, page, countryType, fubenID, limitId, shwoAwards, enterConsume,
         enterHasItemId, dayCount, buyAwards, isCrossBoss)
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
  AwardList showAwards;
  FIELDS(bossId, sceneId, bossPosX, bossPosY, showAwards)
};
struct ZhuanShengBossTable {
  std::vector<ZhuanShengBossRow> bossList;
  int32_t mainTaskScene = 0;  // the scene and dungeon of the main task's rebirth boss
  int32_t mainTaskFuben = 0;
  int32_t dayKillCount = 0;   // the day's allowance of kills
  int32_t buyItemId = 0;      // the item that adds a chance
  FIELDS(bossList, mainTaskScene, mainTaskFuben, dayKillCount, buyItemId)
};

// The bounty: one group a row, in group order. A group's bosses by monster id with the scene
// each lives in, and its rewards (an entry with a job is for that profession only).
struct BossRewardBossCfg {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  FIELDS(bossId, sceneId)
};
struct BossRewardPageCfg {
  std::vector<BossRewardBossCfg> bossInfo;
  AwardList awards;
  FIELDS(bossInfo, awards)
};
struct BossRewardConfigTable {
  std::vector<BossRewardPageCfg> bossList;
  FIELDS(bossList)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<NewWorldBossTable> NewWorldBossCfg;
extern TableGlobal<GodBeastBossTable> GodBeastBossConfig;
extern TableGlobal<XunBaoBossTable> XunBaoBossConfig;
extern TableGlobal<CrossBossTable> CrossBossConfig;
extern TableGlobal<ZhuanShengBossTable> ZhuanShengBossConfig;
extern TableGlobal<BossRewardConfigTable> BossRewardConfig;

void RegisterBossSceneTables(ModuleRegistry& registry);
