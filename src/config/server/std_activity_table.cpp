/*
 * Loads the activity schedule and turns it into what the day's lists and icons display. Loading
 * removes unreadable windows and malformed day ranges before the table is published as const. A
 * query then runs from a clock to each row's listing, from the listing to one item per window, and
 * through the sort, which also stamps the state flags. The state, remind and icon functions take
 * such items with the current second and work from the stored times, not from the stamped flags,
 * so they stay right as time passes without a new sort.
 */
#include "config/server/std_activity_table.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include "base/log.h"
#include "base/strings.h"
#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"
#include "runtime/time_service.h"

// The globals the header declares.
TableGlobal<StdActivityTable> StdActivityCfg{ServerModule(server_path::kStdActivityCfg)};
TableGlobal<ActivityPanelTable> ActivityPanel{ServerModule(server_path::kActivityPanelCfg)};

namespace {

struct StdActivityFile {
  StdActivityTable StdActivityCfg;
  FIELDS(StdActivityCfg)
};
struct ActivityPanelFile {
  ActivityPanelTable ActivityPanel;
  FIELDS(ActivityPanel)
};

// A whole decimal number: an optional leading minus and up to nine digits, nothing else.
bool ParseWhole(std::string_view s, int32_t& out) {
  std::string_view digits = !s.empty() && s[0] == '-' ? s.substr(1) : s;
  // A lone minus leaves no digits and fails here. Nine digits reach at most 999999999, which fits
  // an int32_t, so the conversion below cannot overflow.
  if (digits.empty() || digits.size() > 9) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

struct WindowTimes {
  int32_t open_time = 0;
  int32_t end_time = 0;
};

// The times of a window; nothing unless it is four whole numbers with hours up to 24 and minutes
// up to 59.
std::optional<WindowTimes> TimesOf(const ActivityWindow& w) {
  if (w.size() != 4) return std::nullopt;
  int32_t v[4];
  for (size_t i = 0; i < 4; ++i)
    if (!ParseWhole(w[i], v[i])) return std::nullopt;
  // Only upper bounds are tested: a negative number passes, and ActivityDaySeconds then takes the
  // hour as 24.
  if (v[0] > 24 || v[2] > 24 || v[1] > 59 || v[3] > 59) return std::nullopt;
  return WindowTimes{ActivityDaySeconds(v[0], v[1]), ActivityDaySeconds(v[2], v[3])};
}

std::string WindowText(const ActivityWindow& w) {
  std::string out;
  for (size_t i = 0; i < w.size(); ++i) {
    // The separator closes one quoted text and opens the next, so 20 and 30 print as {"20", "30"}.
    if (i > 0) out += "\", \"";
    out += w[i];
  }
  return "{\"" + out + "\"}";
}

// Drops the windows that cannot be read, naming each; the rest of the row stays.
void DropBadWindows(const std::string& path, int32_t id, std::string_view table,
                    KeyedRows<int32_t, ActivityWindows>& days) {
  // A day that loses all its windows keeps its entry with an empty list. ByPeriod therefore still
  // finds that day, and the row yields no items for it.
  for (auto& entry : days) {
    const int32_t day = entry.first;
    auto& windows = entry.second;
    // Counts dropped windows too, so the log gives the window's place in the list as loaded, from
    // 1. The lambda holds it by reference because the algorithm may copy the predicate, and copies
    // must share one count.
    size_t n = 0;
    std::erase_if(windows, [&](const ActivityWindow& w) {
      ++n;
      if (TimesOf(w)) return false;
      ErrorLog("[ServerConfig] ", path, ": row ", id, " ", table, "[", day, "] window ", n, " ", WindowText(w),
               " is not four whole numbers with hours up to 24 and minutes up to 59; left out");
      return true;
    });
  }
}

void CheckRange(const std::string& path, int32_t id, std::string_view name, std::optional<std::vector<int32_t>>& r) {
  if (r && r->size() != 2) {
    ErrorLog("[ServerConfig] ", path, ": row ", id, " ", name, " is not {first, last}; ignored");
    // Without a range ByPeriod returns GoOn, so the row falls through to the rules after it
    // instead of disappearing.
    r.reset();
  }
}

void DefineStdActivity(const std::string& path, StdActivityFile&& f) {
  for (auto& [key, row] : f.StdActivityCfg) {
    if (row.id != key) {
      ErrorLog("[ServerConfig] ", path, ": row ", key, " carries id ", row.id, "; the row's key is used");
      // List items take the key as their type and SpecialActivityRes compares that type with
      // row.id, so the two must agree.
      row.id = key;
    }
    // The windows have to be filtered here, while the row can still be changed; the published
    // table is const.
    if (row.tOpenTime) {
      DropBadWindows(path, key, "weekTime", row.tOpenTime->weekTime);
      DropBadWindows(path, key, "openTime", row.tOpenTime->openTime);
      DropBadWindows(path, key, "combineTime", row.tOpenTime->combineTime);
    }
    CheckRange(path, key, "OpenServerDay", row.OpenServerDay);
    CheckRange(path, key, "CombineServerDay", row.CombineServerDay);
  }
  StdActivityCfg = std::make_shared<const StdActivityTable>(std::move(f.StdActivityCfg));
}

// NotListed and Listed settle the matter for the row; GoOn means this rule does not decide and the
// next one is tried.
enum class Period { NotListed, Listed, GoOn };

// The open-server or merged-server rule: within {first, last} the row follows the windows of the
// day; open-ended, only on the days that have windows.
Period ByPeriod(const std::optional<std::vector<int32_t>>& range, int32_t day,
                const KeyedRows<int32_t, ActivityWindows>& days, ActivityListing& out) {
  if (!range || range->size() != 2) return Period::GoOn;
  const int32_t first = (*range)[0];
  const int32_t last = (*range)[1];
  if (day < first) return Period::NotListed;
  auto it = days.find(day);
  // With {1, 7}, day 3 is listed only if it has windows of its own, and is otherwise hidden even
  // if the weekly windows would match. Day 8 goes on to the next rule.
  if (last > 0 && day <= last) {
    if (it == days.end()) return Period::NotListed;
    out = {&it->second, true};
    return Period::Listed;
  }
  // With {3, -1}, day 5 is listed when it has windows and goes on to the next rule when it has
  // none.
  if (last < 0 && it != days.end()) {
    out = {&it->second, true};
    return Period::Listed;
  }
  return Period::GoOn;
}

std::string ActiveDegreeText(const TextKey& key) {
  return Language::Instance ? Language::Instance->Text("ActiveDegree", key) : std::string();
}

}  // namespace

int32_t ActivityTypeOfId(int32_t id) {
  if (id < 9000) return activityType::CommonAct;
  if (id < 10000) return activityType::CommonFuben;
  return activityType::SpecialAct;
}

ActivityClock ActivityClockAt(const TimeService& time, double server_unix, int32_t open_server_day,
                              int32_t combine_day) {
  ActivityClock c;
  c.open_server_day = open_server_day;
  c.combine_day = combine_day;
  const int w = time.ServerWeekday(server_unix);
  // Sunday arrives as 0 but the schedule files it under 7, where key 0 means every day.
  c.weekday = w == 0 ? 7 : w;
  c.now = static_cast<int32_t>(time.ServerSecondsOfDay(server_unix));
  return c;
}

// Rules are tried in a fixed order and the first that decides wins: open-server days,
// merged-server days, then the week. The listing points at windows inside the row, so it must not
// outlive the table.
std::optional<ActivityListing> ActivityListingToday(const StdActivityRow& row, const ActivityClock& clock) {
  if (!row.tOpenTime) return std::nullopt;
  const ActivityOpenTime& times = *row.tOpenTime;
  const bool always = row.isShowAll && *row.isShowAll > 0;
  // Standing before the other rules, this limit also holds back rows marked to show every day.
  if (row.limitOpenServerDay && clock.open_server_day < *row.limitOpenServerDay) return std::nullopt;
  ActivityListing out;
  if (!always) {
    switch (ByPeriod(row.OpenServerDay, clock.open_server_day, times.openTime, out)) {
      case Period::NotListed: return std::nullopt;
      case Period::Listed: return out;
      case Period::GoOn: break;
    }
    // On a server never merged the day is 0, below a first day of 1, so without this test ByPeriod
    // would hide each row with such a merged-server range.
    if (clock.combine_day > 0) {
      switch (ByPeriod(row.CombineServerDay, clock.combine_day, times.combineTime, out)) {
        case Period::NotListed: return std::nullopt;
        case Period::Listed: return out;
        case Period::GoOn: break;
      }
    }
  }
  // An entry for every day wins over one for the current weekday; the two are not combined.
  if (auto it = times.weekTime.find(0); it != times.weekTime.end()) return ActivityListing{&it->second, true};
  if (auto it = times.weekTime.find(clock.weekday); it != times.weekTime.end())
    return ActivityListing{&it->second, true};
  // Listed every day: on a day without windows of its own it shows its first weekday's.
  if (always && !times.weekTime.empty()) return ActivityListing{&times.weekTime.begin()->second, false};
  return std::nullopt;
}

int32_t ActivityDaySeconds(int32_t hour, int32_t minute) {
  if (hour < 0 || minute < 0) hour = 24;
  // 20:30 gives (20 * 60 + 30) * 60 = 73800. 24:00 gives 86400, one past the last second of the
  // day, so a window ending there stays open until midnight.
  return (hour * 60 + minute) * 60;
}

std::vector<ActivityItem> ActivityTabList(const StdActivityTable& t, int32_t type, const ActivityClock& clock) {
  std::vector<ActivityItem> items;
  ActivityTabList(t, type, clock, items);
  return items;
}

void ActivityTabList(const StdActivityTable& t, int32_t type, const ActivityClock& clock, std::vector<ActivityItem>& items) {
  // Items are assigned into those of the last list: a list checked every few seconds keeps its
  // texts' buffers.
  size_t n = 0;
  // Slots below n belong to the new list; those from n on are leftovers of the previous one,
  // waiting to be reused.
  for (const auto& [id, row] : t) {
    if (ActivityTypeOfId(id) != type) continue;
    std::optional<ActivityListing> listing = ActivityListingToday(row, clock);
    if (!listing) continue;
    for (const ActivityWindow& w : *listing->windows) {
      std::optional<WindowTimes> times = TimesOf(w);
      if (!times) continue;  // the loader has logged it
      if (n == items.size()) items.emplace_back();
      // The last list was sorted: the item that held this row then is brought back to this
      // place, so its copies of the row's day lists are assigned into their own storage.
      for (size_t k = n + 1; k < items.size() && items[n].type != id; ++k)
        if (items[k].type == id) std::swap(items[n], items[k]);
      // The slot may hold another window's data, so each field has to be set below. A field added
      // to ActivityItem but not assigned here would keep its old value.
      ActivityItem& item = items[n++];
      item.type = id;
      item.time_str.clear();
      // TimesOf has accepted this window, so it has exactly four texts and the indexes are in
      // range.
      for (const std::string_view piece : {std::string_view(w[0]), std::string_view(":"), std::string_view(w[1]),
                                           std::string_view("-"), std::string_view(w[2]), std::string_view(":"),
                                           std::string_view(w[3])})
        item.time_str.append(piece);
      item.limitLevel = row.limitLevel;
      item.limitCircle = row.limitCircle;
      item.OpenServerDay = row.OpenServerDay;
      item.CombineServerDay = row.CombineServerDay;
      item.isShowCloseTime = row.isShowCloseTime;
      item.bOpenToday = listing->open_today;
      item.isNotShowOpenInfo = row.isNotShowOpenInfo;
      item.open_time = times->open_time;
      item.end_time = times->end_time;
      item.is_open = item.is_over = item.is_open_today = 0;
    }
  }
  // Leftovers must be cut before sorting, or old items would be mixed into the new list.
  items.resize(n);
  SortActivityList(items, clock.now);
}

void SortActivityList(std::vector<ActivityItem>& items, int32_t now) {
  for (ActivityItem& i : items) {
    // The flags are a snapshot for this now. At the exact end second an item is neither open nor
    // over: a window from 73800 to 75600 has both flags at 0 when now is 75600.
    i.is_open = i.IsOpen(now) ? 1 : 0;
    i.is_over = i.IsOver(now) ? 1 : 0;
    i.is_open_today = i.bOpenToday ? 1 : 0;
  }
  // The display order as one key. Open items never count as over, so among two open items only
  // the later start decides, and among two closed ones "not over" before the earlier start.
  auto key = [now](const ActivityItem& i) {
    const bool open = i.IsOpen(now);
    // False sorts before true, hence the negated flags. The start is negated for open items to put
    // the latest first: -73800 comes before -68400. Fields that do not apply to an item are set to
    // a constant so that they cannot influence the order.
    return std::tuple(!i.bOpenToday, !open, open ? -i.open_time : 0, !open && i.IsOver(now), open ? 0 : i.open_time);
  };
  // An insertion sort: stable like std::stable_sort without its buffer, and a day's list holds a
  // few dozen items at most. Items are swapped, so their texts keep their buffers.
  for (size_t i = 1; i < items.size(); ++i)
    for (size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

int32_t ActivityStateIndex(const ActivityItem& item, int32_t now) {
  // This test comes first because a window shown on a day it does not run may have times that look
  // open or over.
  if (!item.bOpenToday) return 2;
  if (item.IsOver(now)) return 3;
  if (item.IsOpen(now)) return 1;
  return 2;
}

std::string ActivityStateText(const ActivityItem& item, int32_t now) {
  return Language::Instance ? Language::Instance->TextAt({"ActiveDegree", "OpenStatus", ActivityStateIndex(item, now)})
                            : std::string();
}

std::string ActivityRequirementText(const ActivityItem& item) {
  // The case with both limits must be tested first; either single test would also match it and
  // leave out the other number.
  if (item.limitCircle && item.limitLevel)
    return FormatText(ActiveDegreeText("NeedCircleLevel"), *item.limitCircle, *item.limitLevel);
  if (item.limitCircle) return FormatText(ActiveDegreeText("NeedCircle"), *item.limitCircle);
  if (item.limitLevel) return FormatText(ActiveDegreeText("NeedLevel"), *item.limitLevel);
  return {};
}

int32_t DailyActivityRemindNum(const std::vector<ActivityItem>& common_list, int32_t now) {
  // The answer is a flag, not a count: the first matching item ends the search with 1.
  for (const ActivityItem& i : common_list)
    if (i.bOpenToday && i.IsOpen(now) && !i.isNotShowOpenInfo) return 1;
  return 0;
}

ActivityIconState ActivityIconStateOf(const ActivityItem& first, int32_t now) {
  ActivityIconState s;
  s.open = first.bOpenToday && first.IsOpen(now);
  if (s.open) {
    s.show_open = !first.isNotShowOpenInfo;
    if (first.isShowCloseTime && first.end_time - now > 0) s.close_countdown = first.end_time - now;
  } else if (first.bOpenToday) {
    // Negative once the start has passed, which sets no countdown. For a start at 73800, now 73500
    // gives 300 and is shown, while 73499 gives 301 and is not.
    const int32_t d = first.open_time - now;
    if (d >= 0 && d <= kActivityStartCountdown) s.start_countdown = d;
  }
  return s;
}

std::optional<int32_t> SpecialActivityRes(const StdActivityRow& row, const std::vector<ActivityItem>& items,
                                          int32_t now) {
  // InTime includes the end second, so the running image stays one second longer than IsOpen
  // holds. A row with no items in the list gets OldRes.
  const bool in_time = std::any_of(items.begin(), items.end(),
                                   [&](const ActivityItem& i) { return i.type == row.id && i.InTime(now); });
  return in_time ? row.NewRes : row.OldRes;
}

std::optional<ActivityDelivery> ParseActivityDelivery(std::string_view text) {
  struct Form {
    std::string_view prefix;
    ActivityDelivery::Form form;
    size_t needed;  // numbers that must be there
    size_t most;    // numbers read
  };
  using F = ActivityDelivery::Form;
  // Each prefix includes its comma, so a bare command word matches nothing. No prefix begins
  // another, so at most one form can match.
  static constexpr Form kForms[] = {
      {"OpenView,", F::OpenView, 1, 2},   {"moveto,", F::MoveTo, 2, 2},      {"activityMove,", F::ActivityMove, 2, 2},
      {"enterFuben,", F::EnterFuben, 1, 1}, {"jumpFunc,", F::JumpFunc, 0, 0},
  };
  const Form* form = nullptr;
  for (const Form& f : kForms)
    if (text.starts_with(f.prefix)) form = &f;
  if (!form) return std::nullopt;
  const std::vector<std::string> fields = Split(text.substr(form->prefix.size()), ",");
  // Reading the first field relies on Split returning at least one piece even when nothing follows
  // the comma.
  if (fields[0].empty()) {
    DebugLog("[StdActivityCfg] join command \"", text, "\" lacks its first parameter");
    return std::nullopt;
  }
  ActivityDelivery d;
  d.form = form->form;
  // The name is text, so this form leaves before the number loop and its numbers stay empty.
  if (d.form == F::JumpFunc) {
    d.func = fields[0];
    return d;
  }
  // "OpenView,12" reads 12, finds no second field, which is optional, and yields {12}. "moveto,12"
  // fails at the second because that form needs two. Fields past the form's maximum are ignored,
  // so "enterFuben,5,7" yields {5}.
  for (size_t i = 0; i < form->most; ++i) {
    if (i >= fields.size() || fields[i].empty()) {
      if (i < form->needed) {
        DebugLog("[StdActivityCfg] join command \"", text, "\" lacks parameter ", i + 1);
        return std::nullopt;
      }
      break;
    }
    int32_t n = 0;
    // An optional parameter that is present must still be a number; otherwise the whole command is
    // rejected rather than shortened.
    if (!ParseWhole(fields[i], n)) {
      DebugLog("[StdActivityCfg] join command \"", text, "\": \"", fields[i], "\" is not a decimal number");
      return std::nullopt;
    }
    d.numbers.push_back(n);
  }
  return d;
}

void RegisterStdActivityTables(ModuleRegistry& registry) {
  // The schedule passes through DefineStdActivity for its checks, while the panel table below is
  // published just as it was read.
  RegisterGlobals<StdActivityFile>(registry, ServerModule(server_path::kStdActivityCfg), DefineStdActivity);
  RegisterGlobals<ActivityPanelFile>(registry, ServerModule(server_path::kActivityPanelCfg),
                                     [](const std::string&, ActivityPanelFile&& f) {
                                       ActivityPanel = std::make_shared<const ActivityPanelTable>(std::move(f.ActivityPanel));
                                     });
}
