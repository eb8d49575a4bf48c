/*
 * Decides whether a window, tab or HUD icon is open to a role, from the rows of the
 * function-opening table and a state snapshot passed in by the caller. Level values go through
 * DecodeLevelNeed and most day limits through DayLimitPasses, so the row, key and icon checks read
 * them alike. CheckFunOpenView selects rows with MatchingFunOpenRows and runs CheckFunOpenRow on
 * them, where an empty optional means passed and a FunOpenRefusal carries the text to show.
 * Nothing here keeps state between calls. The guide step parser and the registration of both
 * tables also live here.
 */
#include "config/tables/funopen_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "base/strings.h"

namespace {

constexpr int32_t kCircleBase = 1000;

FunOpenRefusal Refuse(std::string group, std::string key, std::vector<int32_t> args) {
  return FunOpenRefusal{std::move(group), std::move(key), std::move(args), false};
}

// Picks the text by how the value was written: 2080 fills the circle-and-level text with 2 and 80,
// while 80 fills the plain level text with 80 alone.
FunOpenRefusal LevelRefusal(int32_t value) {
  LevelNeed need = DecodeLevelNeed(value);
  if (need.encoded) return Refuse("Common", "FunOpenRoleCircleAndLevelLimit", {need.circle, need.level});
  return Refuse("Common", "FunOpenRoleLevelLimit", {need.level});
}

}  // namespace

LevelNeed DecodeLevelNeed(int32_t value) {
  // The boundary belongs to the encoded form: 1000 reads as circle 1, level 0, while 999 is still
  // a plain level.
  if (value >= kCircleBase) return LevelNeed{true, value / kCircleBase, value % kCircleBase};
  return LevelNeed{false, 0, value};
}

bool MeetsLevelNeed(int32_t value, int32_t role_circle, int32_t role_level) {
  LevelNeed need = DecodeLevelNeed(value);
  if (!need.encoded) return role_level >= need.level;
  // The level counts only when the circles are equal. Against 2080, circle 3 level 1 passes,
  // circle 1 level 300 fails and circle 2 level 79 fails.
  if (role_circle != need.circle) return role_circle > need.circle;
  return role_level >= need.level;
}

bool DayLimitPasses(const std::optional<int32_t>& limit, int32_t day_count) {
  if (!limit || *limit <= 0) return true;
  return day_count >= *limit;
}

std::vector<FunctionGuideStep> ParseGuideSteps(std::string_view step_list) {
  std::vector<FunctionGuideStep> out;
  if (step_list.empty()) return out;
  for (const std::string& step : Split(step_list, "#")) {
    std::vector<std::string> f = Split(step, "|");
    int32_t number = 0;
    // The size test must come first, since it keeps f[3] from being read on a short step.
    bool number_ok = f.size() == 4 &&
                     std::from_chars(f[3].data(), f[3].data() + f[3].size(), number).ec == std::errc();
    if (!number_ok) {
      ErrorLog("[FunctionGuide] step without its four fields: ", step);
      continue;
    }
    out.push_back(FunctionGuideStep{f[0], f[1], f[2], number});
  }
  return out;
}

// The returned pointers point into the table, so they must not outlive it.
std::vector<const FunOpenRow*> MatchingFunOpenRows(const FunOpenTable& t, std::string_view view_name,
                                                   int32_t tab, const TabIndexResolver& resolve) {
  std::vector<const FunOpenRow*> out;
  for (const auto& [key, row] : t.funopen_list) {
    if (row.view_name != view_name) continue;
    if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Modular)) {
      out.push_back(&row);
    } else if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Tab) && resolve) {
      // A name the resolver does not know gives no number, so its row matches no tab. Without a
      // resolver, tab rows are left out altogether.
      std::optional<int32_t> n = resolve(row.index);
      if (n && *n == tab) out.push_back(&row);
    }
  }
  return out;
}

// The order of the tests decides which refusal the player sees when several fail.
std::optional<FunOpenRefusal> CheckFunOpenRow(const FunOpenRow& row, const FunOpenState& s, bool in_use) {
  if (row.trigger_type == static_cast<int32_t>(FunOpenTriggerType::UpLevel) &&
      !MeetsLevelNeed(row.trigger_param, s.circle, s.level))
    return LevelRefusal(row.trigger_param);
  // Dereferencing open_day is sound here because an absent limit has already passed; the same
  // holds for merge_day.
  if (!DayLimitPasses(row.open_day, s.open_day)) return Refuse("Common", "FunOpenDayLimit", {*row.open_day});
  if (!DayLimitPasses(row.merge_day, s.merge_day)) return Refuse("Common", "FunMergeDayLimit", {*row.merge_day});
  // Charge and weekday refusals carry an empty key, so they block without a text.
  if (row.totalCharge && s.total_charge < *row.totalCharge) return Refuse("", "", {});
  // An absent week list sets no limit, but a list that is present and empty refuses on every day.
  if (row.open_week &&
      std::find(row.open_week->begin(), row.open_week->end(), s.weekday) == row.open_week->end())
    return Refuse("", "", {});
  if (in_use) {
    LevelNeed need = DecodeLevelNeed(row.trigger_click_level);
    // In use, an encoded click level compares the circle alone.
    if (need.encoded && s.circle < need.circle) return Refuse("Common", "FunOpenRoleCircleLimit", {need.circle});
    if (!need.encoded && s.level < need.level) return Refuse("Common", "FunOpenRoleLevelLimit", {need.level});
  }
  return std::nullopt;
}

std::optional<FunOpenRefusal> CheckFunOpenView(const FunOpenTable& t, std::string_view view_name,
                                               int32_t tab, bool in_use, const FunOpenState& s,
                                               const TabIndexResolver& resolve) {
  // The first row that refuses ends the walk, and its refusal is the one returned.
  for (const FunOpenRow* row : MatchingFunOpenRows(t, view_name, tab, resolve))
    if (auto r = CheckFunOpenRow(*row, s, in_use)) return r;
  return std::nullopt;
}

// An empty result means the key has no row, which callers must tell apart from false, a row whose
// limits are not met. The level is tested whatever the row's trigger_type.
std::optional<bool> CheckFunOpenKey(const FunOpenTable& t, std::string_view key, const FunOpenState& s) {
  auto it = t.funopen_list.find(std::string(key));
  if (it == t.funopen_list.end()) return std::nullopt;
  const FunOpenRow& row = it->second;
  return MeetsLevelNeed(row.trigger_param, s.circle, s.level) && DayLimitPasses(row.open_day, s.open_day) &&
         DayLimitPasses(row.merge_day, s.merge_day);
}

std::optional<FunOpenRefusal> CheckIconClick(const FunOpenTable& t, std::string_view view_name,
                                             const FunOpenState& s) {
  for (const auto& [key, row] : t.funopen_list) {
    if (row.view_name != view_name || row.ui_type != static_cast<int32_t>(FunOpenUiType::Modular)) continue;
    LevelNeed need = DecodeLevelNeed(row.trigger_click_level);
    if (need.encoded) {
      if (s.circle < need.circle) return Refuse("Common", "FunOpenRoleCircleLimit", {need.circle});
      // A higher circle skips the level test: against 2080, circle 2 level 79 is refused with 2
      // and 80, while circle 3 level 1 goes on to the day limit.
      if (s.circle == need.circle && s.level < need.level)
        return Refuse("Common", "FunOpenRoleCircleAndLevelLimit", {need.circle, need.level});
    } else if (s.level < need.level) {
      FunOpenRefusal r = Refuse("Mainui", "IconClickTips", {need.level});
      r.top_right = true;
      return r;
    }
    if (!DayLimitPasses(row.open_day_click, s.open_day))
      return Refuse("Common", "FunOpenDayLimit", {*row.open_day_click});
  }
  return std::nullopt;
}

// Returns all rows met at this circle and level, not just those newly met, so a caller after the
// newly opened ones has to compare two states.
std::vector<const FunOpenRow*> FunOpenRowsOpenedAt(const FunOpenTable& t, int32_t circle, int32_t level) {
  std::vector<const FunOpenRow*> out;
  for (const auto& [key, row] : t.funopen_list)
    if (row.trigger_type == static_cast<int32_t>(FunOpenTriggerType::UpLevel) &&
        MeetsLevelNeed(row.trigger_param, circle, level))
      out.push_back(&row);
  return out;
}

bool OpenLimitReached(const FunOpenTable& t, std::string_view limit_name, const FunOpenState& s) {
  auto it = t.open_limit_list.find(std::string(limit_name));
  if (it == t.open_limit_list.end()) return false;
  const OpenLimitRow& l = it->second;
  if (l.open_day && s.open_day < *l.open_day) return false;
  if (l.merge_day && s.merge_day < *l.merge_day) return false;
  // This level is compared as it stands, without circle decoding. Limits left absent are skipped,
  // so a row that sets none counts as reached.
  if (l.open_level && s.level < *l.open_level) return false;
  return true;
}

void RegisterFunOpenTables(ModuleRegistry& registry) {
  RegisterTable<FunOpenTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kFunOpen));
  RegisterTable<FunctionGuideTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kFunctionGuide));
}
