#pragma once
// The all-round tower activity (module AllRoundTowerSystem/AllRoundTowerConfig): the tasks that
// earn tower value, the local tower's layers that open at value thresholds, and the top layer
// shared by all servers with its monsters, its boss and the awards of its boss damage ranking.
// The server runs the activity; the client reads the top layer's scene and its rank awards.
// A build may lack the table: readers test the global first and use nothing of it then.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kAllRoundTowerConfig = "AllRoundTowerSystem/AllRoundTowerConfig";
}

namespace AllRoundTaskType {
enum : int32_t {
  WeekTotalRecharge = 1,
  WeekTotalConsume = 2,
  PassLayer = 3,
  TotalLoginDay = 4,
  Xunbao = 5,
  KillPlayers = 6,
  ContributeEquip = 7,
  Wabao = 8,
  GetExpFubenAwards = 9,
  MaxType = 10,
};
}

struct AllRoundTaskRow {
  int32_t taskType = 0;  // an AllRoundTaskType
  int32_t cond = 0;      // the count that completes the task
  int32_t addValue = 0;  // the tower value it adds
  std::optional<int32_t> nParam;  // PassLayer rows only
  FIELDS(taskType, cond, addValue, nParam)
};

struct TowerMonsterPlacement {
  int32_t monsterId = 0;
  int32_t num = 0;
  std::vector<int32_t> range;  // {x1, y1, x2, y2} in tiles
  int32_t liveTime = 0;
  std::optional<std::vector<int32_t>> transportPos;  // {x, y}; top layer only
  FIELDS(monsterId, num, range, liveTime, transportPos)
};

struct TowerLocalLayer {
  int32_t needValue = 0;  // tower value that opens the layer
  std::vector<TowerMonsterPlacement> monsterConfig;
  FIELDS(needValue, monsterConfig)
};

struct TowerRankAward {
  std::optional<int32_t> beginRank;
  std::optional<int32_t> endRank;  // 99999: every rank from beginRank on
  AwardList Awards;
  FIELDS(beginRank, endRank, Awards)
};

struct TowerCommonLayer {
  int32_t sceneId = 0;
  int32_t fubenId = 0;  // 0: no dungeon
  std::vector<int32_t> enterPos;
  std::vector<TowerMonsterPlacement> monsterConfig;
  TowerMonsterPlacement AllRoundBossConfig;
  int32_t damageRankShowNum = 0;
  std::vector<TowerRankAward> RankAwards;
  FIELDS(sceneId, fubenId, enterPos, monsterConfig, AllRoundBossConfig, damageRankShowNum, RankAwards)
};

struct AllRoundTowerTable {
  // Names of the server's rank lists and their files: carried, never used by the client.
  std::string AllRoundTowerRank;
  std::string AllRoundTowerRankFile;
  std::string AllRoundBossDamageRank;
  std::string AllRoundBossDamageRankFile;
  KeyedRows<std::string, int32_t> AllRoundTaskType;
  int32_t TaskBeginInRank = 0;
  std::vector<int32_t> OpensLimit;
  int32_t AllRoundTitle = 0;
  int32_t titleDeadLineDay = 0;
  std::vector<int32_t> titleDeadLineTime;  // {hour, minute, second}
  int32_t crossActTime = 0;
  int32_t PowerTargetValue = 0;
  int32_t sceneId = 0;  // the local tower
  int32_t fubenId = 0;
  std::vector<int32_t> enterPos;
  std::vector<int32_t> teleportPos;
  int32_t fubenTime = 0;
  int32_t passTime = 0;
  std::vector<AllRoundTaskRow> AllRoundTask;
  std::vector<TowerLocalLayer> LocalServerLayerConfig;
  TowerCommonLayer CommonServerLayerConfig;
  FIELDS(AllRoundTowerRank, AllRoundTowerRankFile, AllRoundBossDamageRank, AllRoundBossDamageRankFile,
         AllRoundTaskType, TaskBeginInRank, OpensLimit, AllRoundTitle, titleDeadLineDay, titleDeadLineTime,
         crossActTime, PowerTargetValue, sceneId, fubenId, enterPos, teleportPos, fubenTime, passTime,
         AllRoundTask, LocalServerLayerConfig, CommonServerLayerConfig)
};

// The loaded global; null until the module has loaded (and for a build without it).
extern TableGlobal<AllRoundTowerTable> AllRoundTowerConfig;

// True when the table exists and `scene_id` is the shared top layer's scene: only there does the
// dungeon side panel fill its tower views.
bool IsAllRoundTowerTopScene(int32_t scene_id);

// One entry of the award ranking window.
struct TowerRankAwardEntry {
  std::string title;
  AwardList awards;
};
// The top layer's rank awards in order, for the rows that have both ranks: titled with the rank
// when the two are equal; otherwise with `open_ended_title` when endRank is above 100, else with
// `range_title` filled with beginRank and endRank. Empty without the table.
std::vector<TowerRankAwardEntry> AllRoundTowerRankAwards(std::string_view range_title,
                                                         std::string_view open_ended_title);

void RegisterAllRoundTowerTable(ModuleRegistry& registry);
