// The daily activity schedule as the model serves it: the open rule and the rows on the server's
// calendar, the rows' order and marks, the current activity and its countdowns, and the join
// commands.
#include <gtest/gtest.h>

#include "activity_host.h"
#include "config/tables/map_config_table.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/map_msg.h"
#include "runtime/models/move_cache.h"
#include "game/fuben/fuben_ctrl.h"

using namespace activity_test;

namespace {

// Sets a schedule table, puts the server's clock at a chosen weekday, time, open-server day and
// merge day, and checks what the activity model answers. Rows carry marks for the moment they were
// built, so the tests move the clock first and then ask for fresh rows. The current activity works
// the other way: it is stored once, in static state that outlives the model, and its countdowns
// are read against the moving clock. The join commands are checked by the messages they send and
// the windows they open.
class ActivitySchedule : public ActivityHost {
 protected:
  ActivitySchedule() { data_ = std::make_unique<ActivityData>(); }
  ~ActivitySchedule() override { data_.reset(); }

  // "none", or the listed windows as "hh:mm-hh:mm" joined by " ", with " today" when open today.
  static std::string Listing(int32_t id) {
    // The row is dereferenced at once, so the id must be in the table set last.
    const ActivityListing l = ActivityData::IsTodayOpenFunc(*ActivityData::GetOneTypeActivityCfg(id));
    if (!l.windows) return "none";
    std::string out;
    // A window holds its start hour, start minute, end hour and end minute as given, so leading
    // zeros such as 08:00 survive.
    for (const ActivityWindow& w : *l.windows) out += (out.empty() ? "" : " ") + Str(w[0], ":", w[1], "-", w[2], ":", w[3]);
    return out + (l.open_today ? " today" : "");
  }
  // Asks the model anew on each call; a list kept from before a clock change still has its old
  // marks.
  static std::vector<ActivityItem> Common() { return ActivityData::AllActivitiesOpenTimeCfg(); }
  static std::vector<int32_t> Ids(const std::vector<ActivityItem>& rows) {
    std::vector<int32_t> out;
    for (const ActivityItem& r : rows) out.push_back(r.type);
    return out;
  }
  static const ActivityItem& Only(const std::vector<ActivityItem>& rows) {
    EXPECT_EQ(rows.size(), 1u);
    return rows.front();
  }

  std::unique_ptr<ActivityData> data_;
};

TEST_F(ActivitySchedule, TheOpenRuleFollowsTheServersCalendar) {
  // Key 0 of a weekly table stands for every day and keys 1 to 7 for Monday to Sunday.
  StdActivityRow sunday = Act(1, {{7, {W("20", "00", "21", "00")}}});
  StdActivityRow daily_first = Act(3, {{0, {W("08", "00", "09", "00")}}, {7, {W("20", "00", "21", "00")}}});
  StdActivityRow opening = Act(4, {{0, {W("19", "00", "19", "30")}}});
  // The pair is the first and last day of the period, and inside it the windows come from openTime
  // by day number. Day 4 has no entry and so lists nothing; the daily 19:00 window returns only on
  // day 6.
  opening.OpenServerDay = std::vector<int32_t>{3, 5};
  opening.tOpenTime->openTime[3] = {W("10", "00", "10", "30")};
  opening.tOpenTime->openTime[5] = {W("11", "00", "11", "30")};
  StdActivityRow open_ended = Act(5, {{0, {W("19", "00", "19", "30")}}});
  // A last day of -1 leaves the period without an end. Before day 100 nothing is listed, and from
  // then on a day without its own entry uses the weekly table, unlike a day inside a closed
  // period.
  open_ended.OpenServerDay = std::vector<int32_t>{100, -1};
  open_ended.tOpenTime->openTime[100] = {W("12", "00", "12", "30")};
  StdActivityRow always = Act(6, {{2, {W("20", "00", "20", "30")}}});
  always.isShowAll = 1;
  always.limitOpenServerDay = 3;
  // Days 50 to 60 are far from the tested days 2 and 5, so the period would hide the activity if
  // isShowAll did not skip it.
  always.OpenServerDay = std::vector<int32_t>{50, 60};
  StdActivityRow merged = Act(7, {{0, {W("18", "00", "18", "30")}}});
  // Works like the open-server period but counts from the merge. A merge day of 0 means the
  // servers were never merged, and then the weekly windows apply.
  merged.CombineServerDay = std::vector<int32_t>{1, 3};
  merged.tOpenTime->combineTime[1] = {W("13", "00", "13", "30")};
  SetTable({sunday, daily_first, opening, open_ended, always, merged});

  struct Case {
    const char* what;
    int weekday, open_day, combine_day;
    int32_t id;
    std::string listing;
  };
  const Case cases[] = {
      {"Sunday is weekday 7", 7, 10, 0, 1, "20:00-21:00 today"},
      {"not on Saturday", 6, 10, 0, 1, "none"},
      {"entry 0 before the weekday's", 7, 10, 0, 3, "08:00-09:00 today"},
      {"open-server day 3", 1, 3, 0, 4, "10:00-10:30 today"},
      {"day 4 of the period has no windows", 1, 4, 0, 4, "none"},
      {"day 5", 1, 5, 0, 4, "11:00-11:30 today"},
      {"after the period: weekly", 1, 6, 0, 4, "19:00-19:30 today"},
      {"before an open-ended period", 1, 99, 0, 5, "none"},
      {"its first day", 1, 100, 0, 5, "12:00-12:30 today"},
      {"open-ended without an entry: weekly", 1, 101, 0, 5, "19:00-19:30 today"},
      {"isShowAll keeps limitOpenServerDay", 2, 2, 0, 6, "none"},
      {"isShowAll skips the period, on its day", 2, 5, 0, 6, "20:00-20:30 today"},
      {"isShowAll on a day without windows", 1, 5, 0, 6, "20:00-20:30"},
      {"never merged: the merge rule is skipped", 1, 10, 0, 7, "18:00-18:30 today"},
      {"merge day 1", 1, 10, 1, 7, "13:00-13:30 today"},
      {"merge day 2 has no windows", 1, 10, 2, 7, "none"},
  };
  for (const Case& c : cases) {
    // The time is noon for each case, since only the calendar days decide what is listed here.
    At(c.weekday, 12, 0, 0, c.open_day, c.combine_day);
    EXPECT_EQ(Listing(c.id), c.listing) << c.what;
  }
  // Listed only by isShowAll: its row is there, not open today, even inside its window.
  At(1, 20, 10, 0, 5);
  std::vector<ActivityItem> rows = Common();
  auto it = std::find_if(rows.begin(), rows.end(), [](const ActivityItem& r) { return r.type == 6; });
  ASSERT_NE(it, rows.end());
  // The two marks are independent: 20:10 lies inside 20:00-20:30, but the window belongs to
  // weekday 2 and the clock is on weekday 1.
  EXPECT_EQ(it->is_open_today, 0);
  EXPECT_EQ(it->is_open, 1);
}

TEST_F(ActivitySchedule, RowsAreBuiltAfreshAndMarkedAtTheirEdges) {
  StdActivityRow late = Act(1, {{0, {W("22", "00", "24", "00")}}});
  StdActivityRow across = Act(3, {{0, {W("23", "00", "01", "00")}}});
  StdActivityRow by_day = Act(4, {{1, {W("10", "00", "10", "30")}}, {2, {W("11", "00", "11", "30")}}});
  by_day.limitLevel = 300;
  by_day.isShowCloseTime = true;
  SetTable({late, across, by_day});

  At(1, 23, 59, 59);
  for (const ActivityItem& r : Common()) {
    if (r.type == 1) {
      EXPECT_EQ(r.time_str, "22:00-24:00");
      // 24:00 is kept as 24 * 3600 seconds instead of wrapping to 0, so 23:59:59, second 86399,
      // still lies before the end.
      EXPECT_EQ(r.end_time, 86400);
      EXPECT_EQ(r.is_open, 1) << "open until midnight";
      EXPECT_EQ(r.is_over, 0);
    } else if (r.type == 3) {
      // Start and end are compared within one day: the end is second 3600, which 86399 has long
      // passed.
      EXPECT_EQ(r.is_open, 0) << "a window across midnight never opens";
      EXPECT_EQ(r.is_over, 1) << "its end has passed";
    } else {
      EXPECT_EQ(r.time_str, "10:00-10:30") << "Monday's window";
      EXPECT_EQ(r.limitLevel, 300);
      EXPECT_TRUE(r.isShowCloseTime);
      EXPECT_EQ(r.is_open_today, 1);
    }
  }
  Tick(2);  // just after midnight: Tuesday
  std::vector<ActivityItem> rows = Common();
  ASSERT_EQ(rows.size(), 3u);
  for (const ActivityItem& r : rows) {
    if (r.type == 4) {
      // Tuesday's window shows that the row was not carried over from the Monday list above.
      EXPECT_EQ(r.time_str, "11:00-11:30");
    }
  }

  // The exact end second: neither open nor over, still in time.
  At(2, 11, 30, 0);
  for (const ActivityItem& r : Common()) {
    if (r.type != 4) continue;
    // The end is second 41400. Being open stops at it, being over starts after it, and being in
    // time still includes it, so one second later all three agree.
    EXPECT_EQ(r.is_open, 0);
    EXPECT_EQ(r.is_over, 0);
    EXPECT_TRUE(ActivityData::GetIsInActivityTime(r));
  }
  At(2, 11, 30, 1);
  for (const ActivityItem& r : Common()) {
    if (r.type == 4) {
      EXPECT_FALSE(ActivityData::GetIsInActivityTime(r));
    }
  }
}

TEST_F(ActivitySchedule, TheOrderPutsOpenRowsLatestFirstThenTheNextStartAndOverRowsLast) {
  // Activity 7 runs on weekday 2 only and is therefore absent from both Monday lists.
  SetTable({Act(1, {{0, {W("10", "00", "12", "00")}}}), Act(3, {{0, {W("11", "00", "11", "30")}}}),
            Act(4, {{0, {W("15", "00", "15", "30")}}}), Act(5, {{0, {W("08", "00", "09", "00")}}}),
            Act(6, {{0, {W("13", "00", "13", "30")}}}), Act(7, {{2, {W("11", "00", "11", "30")}}})});
  At(1, 11, 10);
  // At 11:10 the open rows 3 and 1 lead, then come the starts at 13:00 and 15:00, and the finished
  // row 5 is last.
  EXPECT_EQ(Ids(Common()), (std::vector<int32_t>{3, 1, 6, 4, 5})) << "the later start of two open ones first";
  At(1, 12, 40);
  EXPECT_EQ(Ids(Common()), (std::vector<int32_t>{6, 4, 5, 1, 3})) << "none open: the next start first, over rows last";

  // The model's sort reads the times from the rows' texts and marks them now.
  std::vector<ActivityItem> rows(2);
  // Only the type, the text and the today mark are filled in, and the rows are in the wrong order.
  // The sort itself has to derive the times and marks at the clock's 12:40.
  rows[0].type = 8;
  rows[0].time_str = "09:00-10:00";
  rows[0].bOpenToday = true;
  rows[1].type = 9;
  rows[1].time_str = "12:30-13:00";
  rows[1].bOpenToday = true;
  ActivityData::SortActivityList(rows);
  EXPECT_EQ(Ids(rows), (std::vector<int32_t>{9, 8}));
  // 12:30 is 12 * 3600 + 30 * 60 = 45000.
  EXPECT_EQ(rows[0].open_time, 45000);
  EXPECT_EQ(rows[0].is_open, 1);
  EXPECT_EQ(rows[1].is_over, 1);
  // A missing text and one with an unreadable hour both give 0, the same value as midnight.
  EXPECT_EQ(ActivityData::GetDayTimeByStr(std::nullopt), 0);
  EXPECT_EQ(ActivityData::GetDayTimeByStr("24:00"), 86400);
  EXPECT_EQ(ActivityData::GetDayTimeByStr("1x:00"), 0);
}

TEST_F(ActivitySchedule, TheCurrentActivityAndItsCountdowns) {
  StdActivityRow a = Act(4, {{0, {W("11", "30", "12", "00")}}});
  a.isShowCloseTime = true;
  StdActivityRow b = Act(1, {{0, {W("11", "30", "11", "45")}}});
  SetTable({a, b});
  EXPECT_FALSE(ActivityData::getCountDown()) << "no current activity yet";
  auto row = [](int32_t id) {
    for (const ActivityItem& r : Common())
      if (r.type == id) return r;
    return ActivityItem{};
  };

  // The start countdown exists from 300 seconds before the start down to 0: at 11:24:59 there are
  // 301 left and it is empty. The close countdown ends at 1, and at 12:00:00 it is empty rather
  // than 0.
  struct Case {
    int h, m, s;
    std::optional<int32_t> start, close;
  };
  // The close countdown counts to the end whether or not the window has started.
  const Case cases[] = {
      {11, 24, 59, std::nullopt, 2101}, {11, 25, 0, 300, 2100}, {11, 29, 59, 1, 1801},
      {11, 30, 0, 0, 1800},                     {11, 30, 1, std::nullopt, 1799}, {11, 59, 59, std::nullopt, 1},
      {12, 0, 0, std::nullopt, std::nullopt},
  };
  At(1, 11, 0);
  // Stores activity 4 as the current one. The two countdowns in the loop take no row and work from
  // this stored activity as the clock moves.
  ActivityData::getCurActivityShow(row(4));
  for (const Case& c : cases) {
    At(1, c.h, c.m, c.s);
    EXPECT_EQ(ActivityData::getCountDown(), c.start) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(ActivityData::getActCloseTime(), c.close) << c.h << ":" << c.m << ":" << c.s;
  }

  // Forgets the stored activity, so that the next call counts as a change.
  ActivityData::ClearCurActivity();
  At(1, 11, 28);
  ActivityData::CurActivityShow show = ActivityData::getCurActivityShow(row(4));
  EXPECT_TRUE(show.changed);
  EXPECT_EQ(show.state, 0);
  EXPECT_EQ(show.seconds, 120);
  // Both activities start at 11:30, and the different id and end do not make it a change.
  show = ActivityData::getCurActivityShow(row(1));
  EXPECT_FALSE(show.changed) << "another activity with the same start";
  At(1, 11, 40);
  show = ActivityData::getCurActivityShow(row(4));
  EXPECT_EQ(show.state, 1);
  // From 11:40 to 12:00 is 20 minutes, or 1200 seconds.
  EXPECT_EQ(show.seconds, 1200) << "the close countdown";
  show = ActivityData::getCurActivityShow(row(1));
  EXPECT_EQ(show.state, 1);
  EXPECT_FALSE(show.seconds) << "no close countdown without isShowCloseTime";

  // The current activity outlives the model.
  data_.reset();
  EXPECT_TRUE(ActivityData::_curActStateCfg);
  data_ = std::make_unique<ActivityData>();
  // A new model still compares with the activity stored before it existed.
  EXPECT_FALSE(ActivityData::getCurActivityShow(row(1)).changed);
}

TEST_F(ActivitySchedule, JoinCommandsRunTheirFiveFormsAndNothingElse) {
  auto* fuben = Window("Fuben");
  auto* boss = Window(ViewName::Boss);
  // Reads the sink again on each call, so the sizes below add up over the commands.
  auto teleports = [&] { return sink().Sent<CSCommonTelePort>(); };

  // Starts from Fight so that the Normal found afterwards must come from the command. The same is
  // done before the second one.
  MoveCache::end_type = MoveEndType::Fight;
  data_->JoinJump("moveto,92,2");
  ASSERT_EQ(teleports().size(), 1u);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal);
  EXPECT_EQ(teleports()[0].transmit_type, TelePort::enTpToNpcAtSameScene);
  // The numbers after the command's name fill the parameters in order, and the unused third stays
  // 0.
  EXPECT_EQ(teleports()[0].param_value_1, 92);
  EXPECT_EQ(teleports()[0].param_value_2, 2);
  EXPECT_EQ(teleports()[0].param_value_3, 0);
  MoveCache::end_type = MoveEndType::Fight;
  data_->JoinJump("activityMove,10,1");
  ASSERT_EQ(teleports().size(), 2u);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal);
  EXPECT_EQ(teleports()[1].transmit_type, TelePort::enActivityTransmit);
  EXPECT_EQ(teleports()[1].param_value_1, 10);
  EXPECT_EQ(teleports()[1].param_value_2, 1);

  // 51 goes out as the plain enter request. 69 and 70 produce one guild treasure and one guild
  // defence request instead, which is why the plain count stays at 1.
  data_->JoinJump("enterFuben,51");
  data_->JoinJump("enterFuben,69");
  data_->JoinJump("enterFuben,70");
  ASSERT_EQ(sink().Sent<CSGEnterFubenReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGEnterFubenReq>()[0].fuben_id, 51);
  EXPECT_EQ(sink().Sent<CSGEnterFubenReq>()[0].index, 0);
  EXPECT_EQ(sink().Sent<CSGuildTreasureReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGuildDefenseReq>().size(), 1u);

  // Link 1 is the dungeon window's tab 1, link 2 the boss window's tab 2.
  data_->JoinJump("OpenView,1");
  RunFrames(2);
  EXPECT_TRUE(fuben->IsOpen());
  EXPECT_EQ(fuben->opened_tabs, (std::vector<int>{1}));
  for (const auto& [param, tab] : fuben->flushes) EXPECT_EQ(param.count("param"), 0u) << "no param, no flush";
  data_->JoinJump("OpenView,2,7");
  RunFrames(2);
  EXPECT_TRUE(boss->IsOpen());
  // The loop checks only flushes that carry a param and would pass with none, so the flag proves
  // that one arrived. It reaches the link's own tab 2 with the 7 wrapped in a list.
  bool flushed = false;
  for (const auto& [param, tab] : boss->flushes)
    if (auto it = param.find("param"); it != param.end()) {
      flushed = true;
      EXPECT_EQ(tab, 2);
      EXPECT_EQ(it->second, ViewValue::List({7}));
    }
  EXPECT_TRUE(flushed);

  int called = 0;
  {
    // The name stays registered as long as this handle lives, so the block's end removes it before
    // the command is tried again.
    ActivityData::JumpFuncRegistration reg = ActivityData::RegisterJumpFunc("GuildActivity", [&] { ++called; });
    data_->JoinJump("jumpFunc,GuildActivity");
    EXPECT_EQ(called, 1);
  }
  data_->JoinJump("jumpFunc,GuildActivity");
  EXPECT_EQ(called, 1) << "the registration went with its handle";

  // Drops the requests sent above, so that the empty checks below speak only for the commands in
  // the loop.
  sink().ClearSent();
  const size_t open_before = ViewManager::Instance->GetOpenViewList().size();
  // Among these are an unknown link, too few numbers, an operation nobody registered, an unknown
  // command, a number with a letter behind it and a known command in the wrong letter case.
  for (const char* nothing : {"OpenView,999", "moveto,92", "moveto,", "jumpFunc,Nobody", "rm,1", "", "enterFuben,5x",
                              "MoveTo,92,2"})
    data_->JoinJump(nothing);
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSCommonTelePort>().empty());
  EXPECT_TRUE(sink().Sent<CSGEnterFubenReq>().empty());
  EXPECT_EQ(ViewManager::Instance->GetOpenViewList().size(), open_before);
}

}  // namespace
