#pragma once
// The function-opening table `funopen_auto`: when each gated window and tab becomes visible and
// usable. The rules here are pure reads of the rows; the gate that windows pass, the HUD's click
// gate and the features that read single rows call them with the role's and server's state.
//
// Level values of 1000 or more encode a rebirth circle and a level: 2080 is circle 2, level 80.
// A role qualifies with a higher circle, or with that circle and at least that level.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/loose_number.h"
#include "runtime/view/fun_open_tab_type.h"

enum class FunOpenUiType : int32_t { Modular = 1, Tab = 2 };
enum class FunOpenTriggerType : int32_t { UpLevel = 1 };

// One row of `funopen_list`. The sheets write "" for a blank day count; the table keeps such a
// cell as an absent value, so `open_day` and `merge_day` are "no limit" when absent or 0. A total
// charge may come as a numeric text. Any other text in these cells fails the table's load.
struct FunOpenRow {
  std::string name;
  std::string view_name;
  int32_t ui_type = 1;
  std::string index;  // tab rows: the TabIndex member name
  int32_t tab_param = 1;
  int32_t trigger_type = 1;
  int32_t trigger_param = 0;
  BlankableNumber<int32_t> open_day;
  std::optional<int32_t> open_day_click;
  int32_t trigger_click_level = 0;
  BlankableNumber<int32_t> merge_day;
  NumberOrNumericText<int64_t> totalCharge;
  std::optional<int32_t> open_age;  // read by the gate, no effect
  std::optional<std::vector<int32_t>> open_week;  // 0 Sunday .. 6 Saturday, server time
  FIELDS(name, view_name, ui_type, index, tab_param, trigger_type, trigger_param, open_day,
         open_day_click, trigger_click_level, merge_day, totalCharge, open_age, open_week)
};

struct OpenLimitRow {
  BlankableNumber<int32_t> open_day;
  std::optional<int32_t> merge_day;
  std::optional<int32_t> open_level;
  FIELDS(open_day, merge_day, open_level)
};

struct FunOpenTable {
  KeyedRows<std::string, FunOpenRow> funopen_list;
  KeyedRows<std::string, OpenLimitRow> open_limit_list;
  FIELDS(funopen_list, open_limit_list)
};

struct FunctionGuideRow {
  int32_t id = 0;
  int32_t trigger_type = 0;
  int32_t trigger_param = 0;
  std::string step_list;  // steps joined by "#", each "view|widget|side|number"
  FIELDS(id, trigger_type, trigger_param, step_list)
};

struct FunctionGuideTable {
  KeyedRows<int32_t, FunctionGuideRow> guide_list;
  FIELDS(guide_list)
};

struct FunctionGuideStep {
  std::string view_name;
  std::string node_name;
  std::string side;  // "up", "left" or "down"
  int32_t number = 0;
};
// Steps of a guide's `step_list`; a step without its four fields is skipped with a log line.
std::vector<FunctionGuideStep> ParseGuideSteps(std::string_view step_list);

struct LevelNeed {
  bool encoded = false;  // the value named a circle
  int32_t circle = 0;
  int32_t level = 0;
};
LevelNeed DecodeLevelNeed(int32_t value);
bool MeetsLevelNeed(int32_t value, int32_t role_circle, int32_t role_level);
// A day count limit: absent, 0 or below means none; otherwise the day count must reach it.
bool DayLimitPasses(const std::optional<int32_t>& limit, int32_t day_count);

// What the readers need of the world, handed in by the caller.
struct FunOpenState {
  int32_t level = 0;
  int32_t circle = 0;
  int32_t open_day = 0;    // days since the server opened; the opening day is 1
  int32_t merge_day = 0;   // days since the server merged
  int64_t total_charge = 0;  // what the SuperQQ model holds, 0 when nothing
  int32_t weekday = 0;     // server time, 0 Sunday
};

// A refusal names its text (group and key of Language) and the numbers it is filled with; a
// refusal with an empty key shows no text.
struct FunOpenRefusal {
  std::string group;
  std::string key;
  std::vector<int32_t> args;
  bool top_right = false;  // the HUD's plain click-level text floats at the top right
};

// Resolves a TabIndex member name to its tab number; nothing for an unknown name.
using TabIndexResolver = std::function<std::optional<int32_t>(std::string_view)>;

// The rows the gate applies to (view_name, tab): window rows of the view, and its tab rows whose
// `index` resolves to `tab`.
std::vector<const FunOpenRow*> MatchingFunOpenRows(const FunOpenTable& t, std::string_view view_name,
                                                   int32_t tab, const TabIndexResolver& resolve);
// The table's rules for one row, in the gate's order; `in_use` adds the click level.
std::optional<FunOpenRefusal> CheckFunOpenRow(const FunOpenRow& row, const FunOpenState& s, bool in_use);
// Every matching row must pass; no matching row passes too (the gate's own rules decide then).
std::optional<FunOpenRefusal> CheckFunOpenView(const FunOpenTable& t, std::string_view view_name,
                                               int32_t tab, bool in_use, const FunOpenState& s,
                                               const TabIndexResolver& resolve);
// The keyed check: trigger level, open day and merge day only; nothing for a key without a row.
std::optional<bool> CheckFunOpenKey(const FunOpenTable& t, std::string_view key, const FunOpenState& s);
// The HUD icon's click gate over the window rows of `view_name`.
std::optional<FunOpenRefusal> CheckIconClick(const FunOpenTable& t, std::string_view view_name,
                                             const FunOpenState& s);
// Rows of trigger kind UpLevel whose level rule a role of this circle and level passes, in key
// order; the gate walks them when the role's level or circle changes. A packed threshold (2050)
// is met by circle 2 level 50, never by a plain level of 2050.
std::vector<const FunOpenRow*> FunOpenRowsOpenedAt(const FunOpenTable& t, int32_t circle, int32_t level);
// A named limit of `open_limit_list` is reached when each limit it sets is reached; a missing
// name is never reached.
bool OpenLimitReached(const FunOpenTable& t, std::string_view limit_name, const FunOpenState& s);

class ModuleRegistry;
// Registers the loader of the function-opening table and the function guide table with the module registry.
void RegisterFunOpenTables(ModuleRegistry& registry);
