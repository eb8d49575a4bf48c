#pragma once
// The daily vitality tables, read at first use:
//   activity/LivenessActivityCfg: the vitality tasks by key (the guild's donation task `guildjx`
//     among them) and the reward rows at rising vitality thresholds;
//   misc/ChuansongPoint: the quick-transport points with the NPC standing at each.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/loose_value.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kLivenessActivityCfg = "activity/LivenessActivityCfg";
inline constexpr std::string_view kChuansongPoint = "misc/ChuansongPoint";
}  // namespace server_path

// A vitality task. `open_type` 0: `open_tag` is a text, a window's view name optionally followed
// by "#" and a tab name; any other type: `open_tag` is the number of an NPC to travel to.
struct LivenessTaskRow {
  std::optional<int32_t> id;     // the task's number, also its place in the vitality window
  std::optional<int32_t> score;  // vitality the task gives
  int32_t limitTimes = 0;        // the day's limit (for `guildjx` the donations that count)
  std::optional<int32_t> open_type;
  LooseValue open_tag;
  FIELDS(id, score, limitTimes, open_type, open_tag)
};

struct LivenessAward {
  int32_t id = 0;
  int32_t count = 0;
  int32_t bind = 0;
  FIELDS(id, count, bind)
};

// A reward row: claimable once the day's vitality reaches `liveness`.
struct LivenessLevelRow {
  int32_t liveness = 0;
  std::vector<LivenessAward> award;  // up to three items
  FIELDS(liveness, award)
};

struct LivenessActivityTable {
  KeyedRows<std::string, LivenessTaskRow> livenessTask;
  std::vector<LivenessLevelRow> livenessLevels;  // in order
  FIELDS(livenessTask, livenessLevels)
};

extern TableGlobal<LivenessActivityTable> LivenessActivityCfg;

// A quick-transport point (`id`, what the quick-transport request sends) and its NPC.
struct ChuansongPointRow {
  int32_t id = 0;
  int32_t ncpid = 0;
  FIELDS(id, ncpid)
};
using ChuansongPointTable = std::vector<ChuansongPointRow>;
extern TableGlobal<ChuansongPointTable> ChuansongPoint;

void RegisterLivenessTables(ModuleRegistry& registry);
