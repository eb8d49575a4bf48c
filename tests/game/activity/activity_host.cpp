// The daily activities host's set-up, table and clock, compiled once for every test file that
// uses them (see activity_host.h).
#include "activity_host.h"

namespace activity_test {

// Builds a row with only its id and opening times; a test sets any other column it needs on the
// result. A weekday given twice keeps the later windows.
StdActivityRow Act(int32_t id, std::vector<std::pair<int32_t, ActivityWindows>> days) {
  StdActivityRow r;
  r.id = id;
  ActivityOpenTime t;
  for (auto& [day, windows] : days) t.weekTime[day] = std::move(windows);
  r.tOpenTime = std::move(t);
  return r;
}

}  // namespace activity_test

// The zone is set before any At call, which reads the day's start in it.
ActivityHost::ActivityHost() {
  RegisterClientTables(registry());
  TimeService::Instance->SetServerZoneOffset(activity_test::kZone);
  Build(IconRows({IconRow("top2", "WeekendActivityView", 1)}), {"Activity"});
  // The gate's answer for the daily activity icon is the controller's flag.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int>, bool) {
    // Other views are allowed. The controller is looked up at each call because MakeCtrl runs
    // later and DropCtrl may remove it; without one the daily activity view stays shut.
    CanShowResult r;
    r.allowed = view != ViewName::Activity || (ActivityCtrl::Instance && ActivityCtrl::Instance->IsShowActivityIcon());
    return r;
  });
}
// The table and the current activity outlive the host, so they are cleared here for the next test.
ActivityHost::~ActivityHost() {
  act_.reset();
  StdActivityCfg.reset();
  ActivityData::ClearCurActivity();
}

// Replaces the whole table, keyed by id; of two rows with one id the later stays.
void ActivityHost::SetTable(std::vector<StdActivityRow> rows) {
  auto t = std::make_shared<StdActivityTable>();
  for (StdActivityRow& r : rows) (*t)[r.id] = std::move(r);
  StdActivityCfg = std::shared_ptr<const StdActivityTable>(std::move(t));
}

// At(3, 11, 28) is 2 * 86400 + 41280 = 214080 s after kMonday.
void ActivityHost::At(int weekday, int h, int m, int s, int open_day, int combine_day) {
  const double t = activity_test::kMonday + (weekday - 1) * 86400.0 + h * 3600 + m * 60 + s;
  TimeService::Instance->SyncServerTime(t);
  const double day_start = TimeService::Instance->ServerDayStart(t);
  // The opening day counts as day 1: open_day 10 puts the opening 9 days before today's start.
  OtherData::Instance->SetOpenServerTime(day_start - (open_day - 1) * 86400.0);
  OtherData::Instance->SetCombindServerTime(combine_day > 0 ? day_start - (combine_day - 1) * 86400.0 : 0);
}
