#pragma once
// The task tables (task/TaskConfig): what a click on a task opens (taskOpenConfig), the dungeon
// a special main task hunts in (SpecialMainTaskCfg) and the cart escort (EscortConfig). One
// module, three globals; the module loads on the first read of any of them (the boot holds it
// back), and a table the module lacks stays empty.
#include <cstdint>
#include <memory>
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
inline constexpr std::string_view kTaskConfig = "task/TaskConfig";
}  // namespace server_path

// A task click's action. `param` is text in the file for every kind: a tab name (OpenView), a
// data type number (OpenQuickPanel), the confirmation text (OpenAlert), an NPC id
// (TalkWithNpc) or a guide id (OpenViewAndGuide).
struct TaskOpenRow {
  int32_t opType = 0;  // TaskOpType
  std::string openViewName;
  std::string param;
  std::string viewParam;
  bool useOne = false;
  FIELDS(opType, openViewName, param, viewParam, useOne)
};

// One cart of the escort: its rewards, the first of them shown and counted as the run's
// experience.
struct EscortCarRow {
  AwardList Award;
  FIELDS(Award)
};

// The escort: the carts by quality 1 to 5, what a normal refresh and a refresh to the best cart
// cost (the first row of each), the day's double-reward windows {start hour, start minute, end
// hour, end minute} and the escort's quest.
struct EscortCfg {
  int32_t EscortQuestId = 0;
  std::vector<EscortCarRow> EscortList;
  ConsumeList FlushEscortConsumes;
  ConsumeList FullFlushEscortConsumes;
  std::vector<std::vector<int32_t>> DoubleEscortTime;
  FIELDS(EscortQuestId, EscortList, FlushEscortConsumes, FullFlushEscortConsumes, DoubleEscortTime)
};

using TaskOpenTable = KeyedRows<int32_t, TaskOpenRow>;     // task id -> action
using SpecialMainTaskTable = KeyedRows<int32_t, int32_t>;  // task id -> dungeon id

extern TableGlobal<TaskOpenTable> taskOpenConfig;
extern TableGlobal<SpecialMainTaskTable> SpecialMainTaskCfg;
extern TableGlobal<EscortCfg> EscortConfig;

void RegisterTaskTables(ModuleRegistry& registry);
