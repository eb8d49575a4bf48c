// The daily activity schedule as it ships and the lookups built on it: a row's listing for the
// day, a tab's list and its order, the texts, the red dot, the HUD icon and the join commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "base/text.h"
#include "config/core/scene_list.h"
#include "config/core/startup_config.h"
#include "config/core/temp_assets.h"
#include "config/scenes/scene_record.h"
#include "config/server/server_paths.h"
#include "config/server/std_activity_table.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/item_config.h"
#include "config/tables/open_link_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "runtime/time_service.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Feeds chosen days and seconds to the schedule lookups, using the shipped rows for content and
// small JSON tables for the rules. A row and an ActivityClock give a listing; the listings of one
// tab become sorted ActivityItem values, one for each window; the state, texts, red dot and icon
// are then worked out from an item and a second of the day. The fixture loads the shipped tables
// into the globals StdActivityCfg and ActivityPanel and empties them afterwards. Times of day
// count seconds from midnight, up to 86400 for a window that ends at 24:00.
constexpr int32_t kHour = 3600;

// In order: open-server day, merged-server day (0 when never merged), weekday from 1 for Monday to
// 7 for Sunday, and second of the day. Listing cases leave the last at 0, as they ask about days
// only.
ActivityClock Clock(int32_t s, int32_t c, int32_t w, int32_t now = 0) { return ActivityClock{s, c, w, now}; }

// "none", or the first window of the listing as "hh:mm-hh:mm" with " today" when open today.
std::string Describe(const StdActivityRow& row, const ActivityClock& clock) {
  std::optional<ActivityListing> l = ActivityListingToday(row, clock);
  if (!l) return "none";
  // Keeps a listing without windows apart from no listing at all, and guards the front() below,
  // which needs at least one element.
  if (l->windows->empty()) return "no windows";
  const ActivityWindow& w = l->windows->front();
  // The window's parts are the table's own strings, so nothing is padded: {"9", "00", "9", "30"}
  // prints as 9:00-9:30.
  return Str(w[0], ":", w[1], "-", w[2], ":", w[3], l->open_today ? " today" : "");
}

// Keeps order and repeats: a row with two windows appears twice, which the order checks rely on.
std::vector<int32_t> Ids(const std::vector<ActivityItem>& items) {
  std::vector<int32_t> out;
  for (const ActivityItem& i : items) out.push_back(i.type);
  return out;
}

class StdActivityTableTest : public TestHost {
 protected:
  // The language texts load before the log is cleared, so errors a test finds afterwards come from
  // the two schedule modules. A constructor cannot use ASSERT, which returns from the function; a
  // failed load is recorded here and the test body still runs.
  StdActivityTableTest() : registry_(ShippedServerRegistry()) {
    RegisterTextModules(*registry_);
    EXPECT_TRUE(registry_->Require(std::string(text_modules::kLanguage)));
    ClearLog();
    // The checked result is only the loaded mark; the tables themselves arrive in StdActivityCfg
    // and ActivityPanel.
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kStdActivityCfg)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kActivityPanelCfg)).is_loaded_mark());
  }
  // The body runs before the members are destroyed, so the tables go while the registry and the
  // texts still exist.
  ~StdActivityTableTest() override {
    StdActivityCfg.reset();
    ActivityPanel.reset();
  }
  const StdActivityRow& Row(int32_t id) const { return StdActivityCfg->at(id); }

  // Member order matters: the texts are built before the registry and destroyed after it.
  TextTables texts_;
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(StdActivityTableTest, ShippedRows) {
  ASSERT_TRUE(StdActivityCfg && ActivityPanel);
  for (const auto& line : logging::Captured())
    if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;  // every window reads
  const StdActivityTable& t = *StdActivityCfg;
  for (const auto& [id, row] : t) {
    EXPECT_EQ(row.id, id);
    // ASSERT, because the loop below dereferences tOpenTime.
    ASSERT_TRUE(row.tOpenTime) << id;
    // Windows that do not read are dropped at load, so a day left with an empty list would have
    // nothing to show.
    for (const auto* days : {&row.tOpenTime->weekTime, &row.tOpenTime->openTime, &row.tOpenTime->combineTime})
      for (const auto& [day, windows] : *days) EXPECT_FALSE(windows.empty()) << id << " day " << day;
  }
  // Both edges of the middle range: 9000 to 9999 is CommonFuben, one below is CommonAct and one
  // above is SpecialAct.
  EXPECT_EQ(ActivityTypeOfId(8999), activityType::CommonAct);
  EXPECT_EQ(ActivityTypeOfId(9000), activityType::CommonFuben);
  EXPECT_EQ(ActivityTypeOfId(9999), activityType::CommonFuben);
  EXPECT_EQ(ActivityTypeOfId(10000), activityType::SpecialAct);
  EXPECT_EQ(ActivityTypeOfId(t.at(9001).id), activityType::CommonFuben);

  const StdActivityRow& escort = t.at(DAILY_ACTIVITY_TYPE::YA_SONG);
  EXPECT_EQ(escort.name, "运送镖车");
  EXPECT_EQ(escort.timeDesc, "11:30:12:00");
  EXPECT_EQ(escort.limitLevel, 300);
  // The numbers are the NPC and then the scene: NPC 92 in scene 2. ShippedJoinCommandsResolve
  // looks both up.
  EXPECT_EQ(escort.Delivery, "moveto,92,2");
  EXPECT_TRUE(escort.isShowCloseTime);
  ASSERT_EQ(escort.awardIcons.size(), 6u);
  for (const AwardEntry& a : escort.awardIcons) {
    EXPECT_EQ(a.type, tagAwardType::qatMoney);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.effect, 42);
  }
  // Key 0 stands for every weekday. Its two windows become two separate items in
  // ItemsAndTheirTimes.
  EXPECT_EQ(escort.tOpenTime->weekTime.at(0),
            (ActivityWindows{{"11", "30", "12", "00"}, {"20", "30", "21", "00"}}));
  for (const char* label : {"活动NPC：", "参加条件：", "活动时间：", "活动简介："})
    EXPECT_NE(escort.ruleDesc.find(label), std::string::npos) << label;
  EXPECT_FALSE(t.at(DAILY_ACTIVITY_TYPE::MO_BAI).isShowCloseTime) << "absent reads as false";

  // Every guided kind has its row with what its guide panel reads.
  for (int32_t kind : {DAILY_ACTIVITY_TYPE::BI_GUAN, DAILY_ACTIVITY_TYPE::JU_MO, DAILY_ACTIVITY_TYPE::YA_SONG,
                       DAILY_ACTIVITY_TYPE::SHUANG_BEI, DAILY_ACTIVITY_TYPE::MO_BAI, DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA,
                       DAILY_ACTIVITY_TYPE::YUAN_BAO, DAILY_ACTIVITY_TYPE::ZHEN_YING, DAILY_ACTIVITY_TYPE::WANG_CHENG,
                       DAILY_ACTIVITY_TYPE::HANG_HUI, DAILY_ACTIVITY_TYPE::GONG_CHENG})
    EXPECT_EQ(t.count(kind), 1u) << kind;
  // value_or(0) makes an absent field fail in the same way as a zero.
  EXPECT_GT(t.at(DAILY_ACTIVITY_TYPE::BI_GUAN).second.value_or(0), 0);
  EXPECT_GE(t.at(DAILY_ACTIVITY_TYPE::BI_GUAN).awardIcons.size(), 2u);
  EXPECT_GT(t.at(DAILY_ACTIVITY_TYPE::MO_BAI).interval.value_or(0), 0);
  const StdActivityRow& wulin = t.at(DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA);
  EXPECT_FALSE(wulin.awardsMasterTitle.empty() || wulin.awardsMaster.empty() || wulin.awardsSignUp.empty());
  for (int32_t kind : {DAILY_ACTIVITY_TYPE::ZHEN_YING, DAILY_ACTIVITY_TYPE::WANG_CHENG, DAILY_ACTIVITY_TYPE::GONG_CHENG})
    EXPECT_FALSE(t.at(kind).activityCfg.empty()) << kind;
  EXPECT_FALSE(t.at(DAILY_ACTIVITY_TYPE::HANG_HUI).awards.empty());
  for (int32_t kind : {DAILY_ACTIVITY_TYPE::JU_MO, DAILY_ACTIVITY_TYPE::YUAN_BAO, DAILY_ACTIVITY_TYPE::WANG_CHENG})
    EXPECT_FALSE(t.at(kind).awardIcons.empty()) << kind;

  // SpecialActivityIcon switches between the two resources by the time of day, so a row needs
  // both.
  for (int32_t id : kSpecialActivityIds) {
    const StdActivityRow& special = t.at(id);
    EXPECT_FALSE(special.sViewName.empty());
    EXPECT_FALSE(special.ViewName.empty());
    EXPECT_TRUE(special.NewRes && special.OldRes);
  }

  ASSERT_EQ(ActivityPanel->size(), 2u);
  // The doubled reward's price counts in the currency numbering: 1200 yuanbao.
  EXPECT_EQ(ActivityPanel->at(63).Consume.type, MoneyType::Yuanbao);
  EXPECT_EQ(ActivityPanel->at(63).Consume.count, 1200);
  EXPECT_EQ(ActivityPanel->at(64).Consume.count, 500);
  EXPECT_EQ(ActivityPanel->at(63).MaxFreeBottle, 6);
  // An absent field stays unset instead of reading as 0, so row 64 is told apart from a row that
  // allows none.
  EXPECT_FALSE(ActivityPanel->at(64).MaxFreeBottle);
  EXPECT_EQ(ActivityPanel->at(64).ButtonParam, (std::vector<int32_t>{2}));
}

// Every join command reads; its link, scene and NPC exist.
TEST_F(StdActivityTableTest, ShippedJoinCommandsResolve) {
  RegisterClientTables(*registry_);
  RegisterConfigCoreModules(*registry_);
  // Loads the scene list that FindSceneListRow searches. It is a global the fixture does not
  // clear, hence the clear at the end of the test.
  ASSERT_TRUE(registry_->Require("scripts/config/config_map"));
  auto links = registry_->Require(std::string(table_path::kOpenLink)).As<OpenLinkConfig>();
  auto funopen = registry_->Require(Str(table_path::kAutoFolder, table_path::kFunOpen)).As<FunOpenTable>();
  ASSERT_TRUE(links && funopen);
  std::set<ActivityDelivery::Form> forms;
  for (const auto& [id, row] : *StdActivityCfg) {
    // Adds the row's command to any failure in this pass, so the later checks need not repeat it.
    SCOPED_TRACE(row.Delivery);
    std::optional<ActivityDelivery> d = ParseActivityDelivery(row.Delivery);
    ASSERT_TRUE(d) << id;
    forms.insert(d->form);
    // A link is followed two steps: its number finds the link row, and the view that row names
    // must be in the funopen list. Forms other than OpenView and MoveTo only have to parse.
    if (d->form == ActivityDelivery::Form::OpenView) {
      const OpenLinkRow* link = GetOpenLinkCfg(*links, d->numbers[0]);
      ASSERT_TRUE(link);
      EXPECT_EQ(funopen->funopen_list.count(link->view_name), 1u) << link->view_name;
    } else if (d->form == ActivityDelivery::Form::MoveTo) {
      const int32_t npc = d->numbers[0], scene = d->numbers[1];
      ASSERT_TRUE(FindSceneListRow(scene));
      SceneRecord rec;
      std::string error;
      // Reads the scene's own file directly, without the registry: "moveto,92,2" opens
      // scene_2.json, and NPC 92 must be among its npcs.
      ASSERT_TRUE(table_reader::ReadFile(Str(test_paths::AssetsDir(), "/scripts/config/scenes/scene_", scene, ".json"), rec, error))
          << error;
      EXPECT_TRUE(std::any_of(rec.npcs.begin(), rec.npcs.end(), [&](const SceneNpc& n) { return n.npc_id == npc; }))
          << "NPC " << npc << " in scene " << scene;
    }
  }
  EXPECT_EQ(forms.size(), 5u) << "the shipped rows use every form";
  Config_scenelist.clear();
}

TEST_F(StdActivityTableTest, ListingOfOneRow) {
  // Each row isolates one rule. A period is {first, last}, both days included, and a last day of
  // -1 leaves it open-ended. Row 7 has its weekTime outside tOpenTime, where it does not count.
  auto t = RowsFromJson<StdActivityTable>(R"({
    "1": {"id": 1, "OpenServerDay": [100, 105], "tOpenTime": {
           "openTime": {"100": [["20", "00", "20", "30"]], "103": [["21", "00", "21", "30"]]},
           "weekTime": {"0": [["9", "00", "9", "30"]]}}},
    "2": {"id": 2, "OpenServerDay": [100, -1], "tOpenTime": {
           "openTime": {"150": [["20", "00", "20", "30"]]}, "weekTime": {"3": [["9", "00", "9", "30"]]}}},
    "3": {"id": 3, "CombineServerDay": [1, 3], "tOpenTime": {
           "combineTime": {"2": [["20", "00", "20", "30"]]}, "weekTime": {"7": [["9", "00", "9", "30"]]}}},
    "4": {"id": 4, "isShowAll": 1, "OpenServerDay": [100, 105], "CombineServerDay": [1, 3],
          "tOpenTime": {"weekTime": {"2": [["9", "00", "9", "30"]], "5": [["10", "00", "10", "30"]]}}},
    "5": {"id": 5, "isShowAll": 1, "limitOpenServerDay": 3, "tOpenTime": {"weekTime": {"2": [["9", "00", "9", "30"]]}}},
    "6": {"id": 6, "isShowAll": 0, "tOpenTime": {"weekTime": {"2": [["9", "00", "9", "30"]]}}},
    "7": {"id": 7, "weekTime": {}},
    "8": {"id": 8, "isShowAll": 1, "tOpenTime": {"openTime": {"1": [["9", "00", "9", "30"]]}}}
  })");
  // A closed period and an open-ended one treat a day without an entry differently. Row 1 on day
  // 102 lies within 100 to 105 and lists nothing, although its week has a window for every day; on
  // day 106 the period is past and that window applies. Row 2 on day 151 is still in its period,
  // yet falls back to the week and lists Wednesday's window.
  struct Case {
    int32_t row, s, c, w;
    const char* listing;
  } cases[] = {
      {1, 99, 0, 1, "none"},                   // before the period
      {1, 100, 0, 1, "20:00-20:30 today"},     // the period's day
      {1, 102, 0, 1, "none"},                  // a day of the period without windows
      {1, 105, 0, 1, "none"},
      {1, 106, 0, 1, "9:00-9:30 today"},       // after the period: the week
      {2, 99, 0, 3, "none"},
      {2, 150, 0, 1, "20:00-20:30 today"},     // open-ended, with an entry
      {2, 151, 0, 3, "9:00-9:30 today"},       // without one: the week
      {2, 151, 0, 1, "none"},
      {3, 50, 0, 1, "none"},                   // never merged: the merged rules are skipped
      {3, 50, 0, 7, "9:00-9:30 today"},
      {3, 50, 2, 1, "20:00-20:30 today"},
      {3, 50, 1, 7, "none"},                   // a merged day of the period without windows
      {3, 50, 4, 7, "9:00-9:30 today"},
      {4, 1, 2, 2, "9:00-9:30 today"},         // listed every day: the periods are skipped
      {4, 1, 2, 3, "9:00-9:30"},               // a Wednesday shows Tuesday's, not open today
      {5, 2, 0, 2, "none"},                    // limitOpenServerDay still hides it
      {5, 3, 0, 3, "9:00-9:30"},
      {6, 1, 0, 3, "none"},                    // isShowAll 0 is not set
      {7, 1, 0, 1, "none"},                    // no tOpenTime
      {8, 1, 0, 1, "none"},                    // listed every day but no week
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(t.at(c.row), Clock(c.s, c.c, c.w)), c.listing) << c.row << " S" << c.s << " C" << c.c << " W" << c.w;

  // The shipped rows: key 0 beats key 3 on every day, a weekday-only row, the always-listed one.
  for (int32_t w = 1; w <= 7; ++w) {
    EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::SHUANG_BEI), Clock(10, 0, w)), "12:00-12:30 today") << w;
    const bool listed = w == 1 || w == 3 || w == 5;
    EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::JU_MO), Clock(10, 0, w)), listed ? "15:00-15:30 today" : "none") << w;
  }
  // An always-listed row on a day without windows: Wednesday borrows Tuesday's window, and only
  // the missing " today" shows that it is not open.
  EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA), Clock(10, 0, 3)), "20:00-20:30");
  EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA), Clock(10, 0, 2)), "20:00-20:30 today");
  // Row 14 is first listed on open-server day 3. Its end stays "24:00" and does not wrap to
  // "0:00".
  EXPECT_EQ(Describe(Row(14), Clock(2, 0, 1)), "none");
  EXPECT_EQ(Describe(Row(14), Clock(3, 0, 1)), "22:00-24:00 today");
}

TEST_F(StdActivityTableTest, TheServerCalendar) {
  TimeService& time = core().time();
  // The offset decides the day. kSunday is 16:00 on Saturday in UTC, so a clock that ignored the
  // eight hours would give weekday 6 and second 57600 instead of 7 and 0.
  time.SetServerZoneOffset(8 * kHour);
  constexpr double kSunday = 1710000000;  // 2024-03-10 00:00 in the server's zone
  struct Case {
    double at;
    int32_t weekday, now;
  } cases[] = {
      {kSunday, 7, 0},
      {kSunday + 20 * kHour + 30 * 60 + 5, 7, 20 * kHour + 30 * 60 + 5},
      {kSunday + 24 * kHour, 1, 0},
      {kSunday - 1, 6, 86399},
  };
  // One second before kSunday must step back to Saturday's last second, 86399. The open-server day
  // is passed in and comes back unchanged.
  for (const Case& c : cases) {
    ActivityClock clock = ActivityClockAt(time, c.at, 12, 0);
    EXPECT_EQ(clock.weekday, c.weekday) << c.at;
    EXPECT_EQ(clock.now, c.now) << c.at;
    EXPECT_EQ(clock.open_server_day, 12);
  }
  // On a Sunday the Sunday windows of the city defence apply.
  EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::WANG_CHENG), ActivityClockAt(time, kSunday, 12, 0)), "20:00-20:40 today");
  // The same row a day later: Monday has no window, so the weekday from the clock really decides
  // the listing.
  EXPECT_EQ(Describe(Row(DAILY_ACTIVITY_TYPE::WANG_CHENG), ActivityClockAt(time, kSunday + 24 * kHour, 12, 0)), "none");
}

TEST_F(StdActivityTableTest, ItemsAndTheirTimes) {
  // A negative part selects the end of the day. {-1, 0} gives 86400, and {5, -1} gives 86400 - 60
  // = 86340: the hour 5 is not used, but the minute still counts.
  struct Case {
    int32_t hour, minute, seconds;
  } times[] = {{20, 30, 73800}, {24, 0, 86400}, {0, 0, 0}, {-1, 0, 86400}, {5, -1, 86340}};
  for (const Case& c : times) EXPECT_EQ(ActivityDaySeconds(c.hour, c.minute), c.seconds) << c.hour << ":" << c.minute;

  // Monday at 20:40 on open-server day 10: the escort's two windows are two items.
  std::vector<ActivityItem> list = ActivityTabList(*StdActivityCfg, activityType::CommonAct, Clock(10, 0, 1, 20 * kHour + 40 * 60));
  // These point into list, so list must not be refilled or sorted while they, or the reference
  // taken from them further down, are in use.
  std::vector<const ActivityItem*> escort;
  for (const ActivityItem& i : list)
    if (i.type == DAILY_ACTIVITY_TYPE::YA_SONG) escort.push_back(&i);
  ASSERT_EQ(escort.size(), 2u);
  EXPECT_EQ(escort[0]->time_str, "20:30-21:00") << "the open window sorts first";
  EXPECT_EQ(escort[1]->time_str, "11:30-12:00");
  EXPECT_EQ(escort[0]->open_time, 73800);
  EXPECT_EQ(escort[0]->limitLevel, 300);
  EXPECT_TRUE(escort[0]->isShowCloseTime && escort[0]->bOpenToday);
  EXPECT_TRUE(escort[0]->IsOpen(20 * kHour + 40 * 60));
  EXPECT_TRUE(escort[1]->IsOver(20 * kHour + 40 * 60));
  for (const ActivityItem& i : list) EXPECT_EQ(ActivityTypeOfId(i.type), activityType::CommonAct);
  EXPECT_EQ(Ids(ActivityTabList(*StdActivityCfg, activityType::CommonFuben, Clock(10, 0, 1))), (std::vector<int32_t>{9001}));
  EXPECT_TRUE(ActivityTabList(*StdActivityCfg, activityType::SpecialAct, Clock(10, 0, 1)).empty());
  // Saturday is weekday 6; the Monday check above shows that the same tab can be empty.
  EXPECT_EQ(ActivityTabList(*StdActivityCfg, activityType::SpecialAct, Clock(10, 0, 6)).size(), 2u);

  // "24", "00" ends at midnight; at the very second of an end an item is neither open nor over.
  std::vector<ActivityItem> night = ActivityTabList(*StdActivityCfg, activityType::CommonAct, Clock(3, 0, 1));
  auto late = std::find_if(night.begin(), night.end(), [](const ActivityItem& i) { return i.type == 14; });
  ASSERT_NE(late, night.end());
  EXPECT_EQ(late->end_time, 86400);
  EXPECT_TRUE(late->IsOpen(86399));
  EXPECT_FALSE(late->IsOver(86399));
  const ActivityItem& morning = *escort[1];
  // A window includes its start but not its end for IsOpen, while IsOver begins one second after
  // the end. At 43200 the morning item is neither; InTime still counts that second, and at 43201
  // the item is over.
  EXPECT_FALSE(morning.IsOpen(morning.end_time));
  EXPECT_FALSE(morning.IsOver(morning.end_time));
  EXPECT_TRUE(morning.InTime(morning.end_time));
  EXPECT_TRUE(morning.IsOver(morning.end_time + 1));
}

TEST_F(StdActivityTableTest, OrderOfATab) {
  // Rows by id, windows in order; "x" rows are listed on another weekday (not open today).
  auto t = RowsFromJson<StdActivityTable>(R"({
    "1": {"id": 1, "tOpenTime": {"weekTime": {"0": [["10", "00", "12", "00"]]}}},
    "2": {"id": 2, "OpenServerDay": [1, -1], "tOpenTime": {"weekTime": {"0": [["11", "00", "13", "00"]]}}},
    "3": {"id": 3, "tOpenTime": {"weekTime": {"0": [["15", "00", "16", "00"], ["8", "00", "9", "00"]]}}},
    "4": {"id": 4, "tOpenTime": {"weekTime": {"0": [["14", "00", "14", "30"]]}}},
    "5": {"id": 5, "isShowAll": 1, "tOpenTime": {"weekTime": {"3": [["11", "30", "12", "30"]]}}},
    "6": {"id": 6, "tOpenTime": {"weekTime": {"0": [["14", "00", "14", "30"]]}}},
    "7": {"id": 7, "tOpenTime": {"weekTime": {"0": [["7", "00", "7", "30"]]}}}
  })");
  // At 11:30 rows 2 (from 11:00) and 1 (from 10:00) are open, and the later start leads. Rows 4, 6
  // and 3 follow with starts at 14:00, 14:00 and 15:00, then the finished windows of 7 and 3. Row
  // 5 comes last: its window spans 11:30, but on Wednesday, and the clock says Monday.
  struct Case {
    int32_t now;
    std::vector<int32_t> order;
  } cases[] = {
      // 11:30: 2 and 1 open (the later start first), then not over by start, then over, then not today.
      {11 * kHour + 30 * 60, {2, 1, 4, 6, 3, 7, 3, 5}},
      // 13:30: none open; the next start first, equal rows in listing order, over rows last.
      {13 * kHour + 30 * 60, {4, 6, 3, 7, 3, 1, 2, 5}},
      // 6:00: nothing has started or ended.
      {6 * kHour, {7, 3, 1, 2, 4, 6, 3, 5}},
  };
  // A list refilled in place (the reminder's, every few seconds) comes out as a new one would,
  // whatever order the last fill left its items in.
  auto rows = [](const std::vector<ActivityItem>& items) {
    // OpenServerDay is compared because row 2 alone carries it: an item reused for another row has
    // to lose the old value.
    std::vector<std::tuple<int32_t, std::string, std::optional<std::vector<int32_t>>>> out;
    for (const ActivityItem& i : items) out.emplace_back(i.type, i.time_str, i.OpenServerDay);
    return out;
  };
  // Outlives the loop on purpose: the first pass fills an empty list, the later ones a list still
  // holding the order of the previous time.
  std::vector<ActivityItem> kept;
  for (const Case& c : cases) {
    const std::vector<ActivityItem> fresh = ActivityTabList(t, activityType::CommonAct, Clock(1, 0, 1, c.now));
    EXPECT_EQ(Ids(fresh), c.order) << c.now;
    ActivityTabList(t, activityType::CommonAct, Clock(1, 0, 1, c.now), kept);
    EXPECT_EQ(rows(kept), rows(fresh)) << "refilled at " << c.now;
  }
}

TEST_F(StdActivityTableTest, TextsRedDotAndIcon) {
  auto t = RowsFromJson<StdActivityTable>(R"({
    "1": {"id": 1, "limitCircle": 2, "tOpenTime": {"weekTime": {"0": [["10", "00", "11", "00"]]}}},
    "2": {"id": 2, "limitCircle": 1, "limitLevel": 80, "isNotShowOpenInfo": true,
          "tOpenTime": {"weekTime": {"0": [["12", "00", "13", "00"]]}}},
    "3": {"id": 3, "limitLevel": 300, "isShowCloseTime": true, "tOpenTime": {"weekTime": {"0": [["14", "00", "15", "00"]]}}},
    "4": {"id": 4, "isShowAll": 1, "tOpenTime": {"weekTime": {"3": [["16", "00", "17", "00"]]}}}
  })");
  // Returns a copy, since the list it searches is gone when the call ends. Row 4 is found on a
  // Monday only because isShowAll lists it every day.
  auto item = [&](int32_t id) {
    for (const ActivityItem& i : ActivityTabList(t, activityType::CommonAct, Clock(1, 0, 1))) if (i.type == id) return i;
    ADD_FAILURE() << id;
    return ActivityItem{};
  };
  const ActivityItem a = item(1), b = item(2), c = item(3), d = item(4);
  EXPECT_EQ(ActivityRequirementText(a), "2转可参与");
  EXPECT_EQ(ActivityRequirementText(b), "1转80级可参与");
  EXPECT_EQ(ActivityRequirementText(c), "300级可参与");
  EXPECT_EQ(ActivityRequirementText(d), "");

  const int32_t h10 = 10 * kHour;
  // Index 1 is open, 2 is not open and 3 is over. Item a runs from 10:00 to 11:00: at exactly
  // 11:00 it is already 2, and it turns 3 a second later.
  struct State {
    const ActivityItem* item;
    int32_t now, index;
  } states[] = {{&a, h10 - 1, 2}, {&a, h10, 1}, {&a, h10 + kHour, 2}, {&a, h10 + kHour + 1, 3},
                {&d, 16 * kHour + 1, 2}};  // not open today, whatever the clock
  for (const State& s : states) EXPECT_EQ(ActivityStateIndex(*s.item, s.now), s.index) << s.item->type << "@" << s.now;
  EXPECT_EQ(ActivityStateText(a, h10), Language::Instance->TextAt({"ActiveDegree", "OpenStatus", 1}));
  EXPECT_EQ(ActivityStateText(a, h10 + kHour + 1), Language::Instance->TextAt({"ActiveDegree", "OpenStatus", 3}));

  // The red dot: an open row that shows its open info; not the one without, not a row not open today.
  struct Dot {
    // One minute into a window each time: a counts, b is open but hides its open info, and d has
    // its window on another weekday.
    int32_t now, num;
  } dots[] = {{h10 + 60, 1}, {12 * kHour + 60, 0}, {16 * kHour + 60, 0}, {h10 - 1, 0}};
  for (const Dot& x : dots) EXPECT_EQ(DailyActivityRemindNum({a, b, c, d}, x.now), x.num) << x.now;

  // The HUD icon from the first item.
  ActivityIconState open = ActivityIconStateOf(c, 14 * kHour + 100);
  EXPECT_TRUE(open.open && open.show_open);
  // Item c closes at 15:00, so 100 seconds after 14:00 there are 3600 - 100 = 3500 left.
  EXPECT_EQ(open.close_countdown, kHour - 100);
  EXPECT_FALSE(ActivityIconStateOf(a, h10 + 5).close_countdown) << "no close time shown";
  ActivityIconState hidden = ActivityIconStateOf(b, 12 * kHour);
  // isNotShowOpenInfo hides only the open sign; the state itself still says open.
  EXPECT_TRUE(hidden.open);
  EXPECT_FALSE(hidden.show_open);
  struct Start {
    int32_t now;
    // The start countdown covers the last 300 seconds: nothing at 301, then 300 down to 1, and
    // nothing again once the window opens.
    std::optional<int32_t> countdown;
  } starts[] = {{h10 - 301, std::nullopt}, {h10 - 300, 300}, {h10 - 1, 1}, {h10, std::nullopt}};
  for (const Start& s : starts) EXPECT_EQ(ActivityIconStateOf(a, s.now).start_countdown, s.countdown) << s.now;
  EXPECT_FALSE(ActivityIconStateOf(d, 16 * kHour - 10).start_countdown) << "not open today";
}

TEST_F(StdActivityTableTest, SpecialActivityIcon) {
  const StdActivityRow& row = Row(kSpecialActivityIds[0]);
  std::vector<ActivityItem> items = ActivityTabList(*StdActivityCfg, activityType::SpecialAct, Clock(1, 0, 6));
  ASSERT_EQ(items.size(), 2u);
  // The second of the end still shows NewRes, unlike IsOpen: 13:00:00 keeps it and 13:00:01 goes
  // back to OldRes. Between the two windows the old resource returns.
  struct Case {
    int32_t now;
    std::optional<int32_t> res;
  } cases[] = {{12 * kHour - 1, row.OldRes}, {12 * kHour, row.NewRes}, {13 * kHour, row.NewRes},
               {13 * kHour + 1, row.OldRes}, {19 * kHour + 30 * 60, row.NewRes}, {20 * kHour + 1, row.OldRes}};
  for (const Case& c : cases) EXPECT_EQ(SpecialActivityRes(row, items, c.now), c.res) << c.now;
}

TEST_F(StdActivityTableTest, JoinCommands) {
  using F = ActivityDelivery::Form;
  // An unset form means the text gives no command. The logged column separates a known prefix with
  // bad arguments, which is logged, from an unknown prefix, which is not. The comma belongs to the
  // prefix, so a bare "OpenView" counts as unknown.
  struct Case {
    const char* text;
    std::optional<F> form;
    std::vector<int32_t> numbers;
    const char* func;
    bool logged;
  } cases[] = {
      {"OpenView,12", F::OpenView, {12}, "", false},
      {"OpenView,12,3", F::OpenView, {12, 3}, "", false},
      {"moveto,92,2", F::MoveTo, {92, 2}, "", false},
      {"activityMove,7,1", F::ActivityMove, {7, 1}, "", false},
      {"enterFuben,51", F::EnterFuben, {51}, "", false},
      {"jumpFunc,GuildActivity", F::JumpFunc, {}, "GuildActivity", false},
      {"OpenView,", std::nullopt, {}, "", true},       // no link id
      {"moveto,9x,2", std::nullopt, {}, "", true},     // not a decimal number
      {"moveto,92", std::nullopt, {}, "", true},       // no scene
      {"enterFuben, 51", std::nullopt, {}, "", true},
      {"jumpFunc,", std::nullopt, {}, "", true},
      {"rm,1", std::nullopt, {}, "", false},           // no known prefix: nothing, silently
      {"OpenView", std::nullopt, {}, "", false},
      {"", std::nullopt, {}, "", false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a line logged for an earlier text cannot satisfy the check below.
    ClearLog();
    std::optional<ActivityDelivery> d = ParseActivityDelivery(c.text);
    // ASSERT, so that inside the branch below c.form is known to hold a value.
    ASSERT_EQ(d.has_value(), c.form.has_value()) << c.text;
    if (d) {
      EXPECT_EQ(d->form, *c.form) << c.text;
      EXPECT_EQ(d->numbers, c.numbers) << c.text;
      EXPECT_EQ(d->func, c.func) << c.text;
    }
    // Looking for an empty text would match any line, so the empty case searches for a character
    // the log is not expected to hold.
    EXPECT_EQ(LogHas(c.text[0] ? c.text : "\x01"), c.logged) << c.text;
  }
}

TEST_F(StdActivityTableTest, BadWindowsAreLeftOutAndLogged) {
  TempAssets assets;
  // Of the seven windows two survive: the plain one and the one starting at hour -1. The others
  // fail on a letter O in place of a zero, hour 25, minute 60, a missing fourth part and a leading
  // space.
  assets.Write(ServerModule(server_path::kStdActivityCfg), R"({"StdActivityCfg": {
    "5": {"id": 6, "OpenServerDay": [3], "tOpenTime": {"weekTime": {"0": [
      ["20", "30", "21", "00"], ["2O", "30", "21", "00"], ["25", "00", "26", "00"], ["20", "60", "21", "00"],
      ["20", "30", "21"], ["-1", "00", "24", "00"], [" 8", "00", "9", "00"]]}}},
    "7": {"id": 7}
  }})");
  registry_.reset();  // one registry at a time
  // assets is declared first, so its folder outlasts this registry. Loading from it replaces the
  // shipped table the fixture put into StdActivityCfg.
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kStdActivityCfg)));
  ASSERT_TRUE(StdActivityCfg);
  const StdActivityRow& row = StdActivityCfg->at(5);
  // The table key wins over the id the row carries, and the mismatch is logged.
  EXPECT_EQ(row.id, 5);
  EXPECT_TRUE(LogHas("row 5 carries id 6"));
  EXPECT_EQ(row.tOpenTime->weekTime.at(0), (ActivityWindows{{"20", "30", "21", "00"}, {"-1", "00", "24", "00"}}));
  // One line for each dropped window, numbered from 1 by its place in the file: the one with the
  // letter O is window 2.
  EXPECT_EQ(LogCount("row 5 weekTime[0] window"), 5u);
  EXPECT_TRUE(LogHas("window 2 {\"2O\", \"30\", \"21\", \"00\"}"));
  // A period with a single number is dropped as a whole, which leaves the row without one.
  EXPECT_FALSE(row.OpenServerDay);
  EXPECT_TRUE(LogHas("row 5 OpenServerDay is not {first, last}"));
  EXPECT_EQ(Describe(StdActivityCfg->at(7), Clock(1, 0, 1)), "none") << "a row without tOpenTime";
}

}  // namespace
