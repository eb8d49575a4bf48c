#pragma once
// The legend road's table (module LegendaryRoad/LegendaryRoadConfig): the chapters in order
// (a chapter's number is its position, from 1), each with its four task rows and, on most
// chapters, the chapter reward; and the task type numbers by name. A task row's `index` is its
// place in the server's task list of the chapter; `cond` means what its type says (a task id, a
// boss kind, a grade and equipment kind, ...) and `value` is the target.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kLegendaryRoadConfig = "LegendaryRoad/LegendaryRoadConfig";
}  // namespace server_path

struct LegendRoadTaskRow {
  int32_t index = 0;
  int32_t type = 0;
  int32_t cond = 0;
  int32_t value = 0;
  std::vector<AwardEntry> awards;
  FIELDS(index, type, cond, value, awards)
};

struct LegendRoadChapterRow {
  std::vector<LegendRoadTaskRow> taskConfig;
  std::optional<std::vector<AwardEntry>> finalAwards;
  FIELDS(taskConfig, finalAwards)
};

struct LegendaryRoadTable {
  std::vector<LegendRoadChapterRow> allTaskConfig;
  KeyedRows<std::string, int32_t> taskType;
  FIELDS(allTaskConfig, taskType)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<LegendaryRoadTable> LegendaryRoadConfig;

void RegisterLegendRoadTable(ModuleRegistry& registry);
