#pragma once
// The boss kinds' own tables beside the boss scenes (boss_scene_tables.h):
//   boss/WildBossConfig      the field-boss groups, each a list of area scenes and the awards shown
//   boss/PersonBossConfig    the personal (personBossType 0) and wing (1) bosses and their dungeons,
//                            with the day's entries and wing kills
//   boss/ShanhaiBossConfig   the ShanHai groups and their day's kills, chances and kill countdown
//   boss/QunXiongBossConfig  the QunXiong (bossType 1-4) and XianYu (5-7) bosses, their score and
//                            the day's entries per type
//   boss/HistoryBossConfig   the history bosses by group (bossType)
//   misc/TeleportSceneConfig the boss areas: per scene the conditions of entering it
// Table globals: the boot holds their modules back until the first read.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kWildBossConfig = "boss/WildBossConfig";
inline constexpr std::string_view kPersonBossConfig = "boss/PersonBossConfig";
inline constexpr std::string_view kShanhaiBossConfig = "boss/ShanhaiBossConfig";
inline constexpr std::string_view kQunXiongBossConfig = "boss/QunXiongBossConfig";
inline constexpr std::string_view kHistoryBossConfig = "boss/HistoryBossConfig";
inline constexpr std::string_view kTeleportSceneConfig = "misc/TeleportSceneConfig";
}  // namespace server_path

// A field-boss group: its area scenes in order and the awards the group shows.
struct WildBossRow {
  std::vector<int32_t> sceneIds;
  AwardList showAwards;
  FIELDS(sceneIds, showAwards)
};
struct WildBossTable {
  std::vector<WildBossRow> bossList;
  FIELDS(bossList)
};

// A personal or wing boss. personBossType: 0 personal, 1 wing (absent: neither list); fubenID:
// its dungeon; limitId: a profession-awakening task tab that must be complete (0: none);
// enterPoint: the wing equipment score a wing boss asks (0: none); bossSceneId and combat: shown.
struct PersonBossRow {
  std::optional<int32_t> personBossType;
  int32_t bossId = 0;
  int32_t fubenID = 0;
  int32_t limitId = 0;
  int32_t enterPoint = 0;
  AwardList award;
  int32_t bossSceneId = 0;
  int64_t combat = 0;
  FIELDS(personBossType, bossId, fubenID, limitId, enterPoint, award, bossSceneId, combat)
};
struct PersonBossTable {
  std::vector<PersonBossRow> bossList;
  int32_t dayEnterCount = 0;             // the day's personal entries
  std::vector<int32_t> SpeDayKillCount;  // the first: the day's wing kills
  FIELDS(bossList, dayEnterCount, SpeDayKillCount)
};

struct ShanhaiBossRow {
  int32_t bossId = 0;
  std::vector<int32_t> sceneIds;
  AwardList showAwards;
  int32_t needLevel = 0;
  FIELDS(bossId, sceneIds, showAwards, needLevel)
};
struct ShanhaiBossTable {
  std::vector<ShanhaiBossRow> bossList;
  int32_t dayKillCount = 0;
  int32_t recoverCount = 0;
  std::optional<int32_t> bossReHpTime;  // seconds of the kill countdown (60 when absent)
  FIELDS(bossList, dayKillCount, recoverCount, bossReHpTime)
};

struct QunXiongScore {
  int32_t value = 0;
  FIELDS(value)
};
// A QunXiong (bossType 1 to 4) or XianYu (5 to 7) boss; index: its place in the tab.
struct QunXiongBossRow {
  int32_t bossType = 0;
  int32_t index = 0;
  int32_t bossId = 0;
  int32_t fubenID = 0;
  QunXiongScore qunXiongScore;
  AwardList award;
  FIELDS(bossType, index, bossId, fubenID, qunXiongScore, award)
};
struct QunXiongBossTable {
  std::vector<QunXiongBossRow> bossList;
  std::vector<int32_t> dayEnterCount;  // by server boss type from 1
  std::vector<int32_t> buyItemId;      // by server boss type from 1
  FIELDS(bossList, dayEnterCount, buyItemId)
};

struct HistoryBossRow {
  int32_t bossType = 0;
  int32_t bossId = 0;
  int32_t sceneId = 0;
  AwardList showAwards;
  FIELDS(bossType, bossId, sceneId, showAwards)
};
struct HistoryBossTable {
  std::vector<HistoryBossRow> bossList;
  FIELDS(bossList)
};

// What entering a boss area asks; every key may be absent.
struct AreaEnterCond {
  std::optional<int32_t> levelLimit, totalEquipStar, maxLevelLimit, officialPostLv, vipLevel, wingLevel, sBHSuitLv,
      sXWSuitLv, dayChargeRmb, openServerDay, tcOtherPoint, tcWuPoint, tcShuPoint, tcWeiPoint, shEquipPoint;
  // Read by the tab rules, not by the area test: the YueLing tower floor, the rebirth level, the
  // free SVIP level and the open-server day of a ShenXiao area.
  std::optional<int32_t> ymTowerFloor, zhuanShengLv, freeSVip, openday;
  FIELDS(levelLimit, totalEquipStar, maxLevelLimit, officialPostLv, vipLevel, wingLevel, sBHSuitLv, sXWSuitLv,
         dayChargeRmb, openServerDay, tcOtherPoint, tcWuPoint, tcShuPoint, tcWeiPoint, shEquipPoint, ymTowerFloor,
         zhuanShengLv, freeSVip, openday)
};
struct TeleportSceneRow {
  int32_t sceneId = 0;
  AreaEnterCond enterCond;
  FIELDS(sceneId, enterCond)
};
struct TeleportSceneTable {
  std::vector<TeleportSceneRow> sceneList;
  FIELDS(sceneList)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<WildBossTable> WildBossConfig;
extern TableGlobal<PersonBossTable> PersonBossConfig;
extern TableGlobal<ShanhaiBossTable> ShanhaiBossConfig;
extern TableGlobal<QunXiongBossTable> QunXiongBossConfig;
extern TableGlobal<HistoryBossTable> HistoryBossConfig;
extern TableGlobal<TeleportSceneTable> TeleportSceneConfig;

void RegisterBossTables(ModuleRegistry& registry);
