#pragma once
// The cross-server arena's tables:
//   Cross/Cross1v1Cfg              the arena scene, its areas (battleList), the match hours, the
//                                  ranking rewards by area, the pre-fight count-down, the day's
//                                  rewarded fights and the longest wait in the queue
//   Cross/Cross3v3Config           the three-versus-three fight: who may be invited, the win
//                                  rewards of the day and the week, the longest wait in the queue
// The tournament's tables, whose match window decides whether a confirmed match is the
// tournament's, are in martial_convention_tables.h.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCross1v1Cfg = "Cross/Cross1v1Cfg";
inline constexpr std::string_view kCross3v3Config = "Cross/Cross3v3Config";
}  // namespace server_path

// One area of matching: the least battle power that may queue in it, and the least score for a
// ranking place (only the first area's is read, for every area).
struct Cross1v1BattleRow {
  int64_t minCapacity = 0;
  int32_t rankLimitPoint = 0;
  FIELDS(minCapacity, rankLimitPoint)
};

// Ranks minPost to maxPost (both in) of an area earn award.
struct Cross1v1RankPostRow {
  int32_t minPost = 0;
  int32_t maxPost = 0;
  AwardList award;
  FIELDS(minPost, maxPost, award)
};

struct Cross1v1CfgTable {
  int32_t SceneId = 0;
  std::vector<Cross1v1BattleRow> battleList;  // by area, area 1 first
  std::vector<int32_t> openMatchTime;          // the match tab's hours: elements 1, 2, 4 and 5 are shown
  std::vector<std::vector<Cross1v1RankPostRow>> rankPostReward;  // by area
  int32_t CountDownTime = 0;                   // seconds of the pre-fight count-down
  int32_t MaxFreeRewardTimes = 0;              // fights a day that earn rewards
  int32_t maxMatchTime = 0;                    // the longest wait in the queue, in seconds
  FIELDS(SceneId, battleList, openMatchTime, rankPostReward, CountDownTime, MaxFreeRewardTimes, maxMatchTime)
};

// A win reward of the three-versus-three fight: earned at `count` wins.
struct Cross3v3WinAwardRow {
  int32_t count = 0;
  AwardList awards;
  FIELDS(count, awards)
};

struct Cross3v3ConfigTable {
  std::vector<int32_t> openLevel;  // the least rebirth circle, then the least level, of an invited player
  std::vector<Cross3v3WinAwardRow> dayWinAward;
  std::vector<Cross3v3WinAwardRow> weekWinAward;
  int32_t maxMatchTime = 0;  // the longest wait in the queue, in seconds
  FIELDS(openLevel, dayWinAward, weekWinAward, maxMatchTime)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<Cross1v1CfgTable> Cross1v1Cfg;
extern TableGlobal<Cross3v3ConfigTable> Cross3v3Config;

void RegisterCrossKingBattleTables(ModuleRegistry& registry);
