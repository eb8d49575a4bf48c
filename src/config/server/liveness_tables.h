#pragma once
// The daily liveness table, read at first use: activity/LivenessActivityCfg. Its tasks by key;
// the guild's donation task `guildjx` with the number of donations a day that count for it.
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kLivenessActivityCfg = "activity/LivenessActivityCfg";
}  // namespace server_path

struct LivenessTaskRow {
  int32_t limitTimes = 0;
  FIELDS(limitTimes)
};

struct LivenessTasks {
  LivenessTaskRow guildjx;  // guild donations
  FIELDS(guildjx)
};

struct LivenessActivityTable {
  LivenessTasks livenessTask;
  FIELDS(livenessTask)
};

inline TableGlobal<LivenessActivityTable> LivenessActivityCfg{ServerModule(server_path::kLivenessActivityCfg)};

void RegisterLivenessTables(ModuleRegistry& registry);
