// The operation model's core: open state and the opening row's level, countdowns with their
// paired and geared tabs, the tab day windows of each rule, the page state kept for the run, the
// boss jump and the 180-second recount of the clock's dots.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "ot_host.h"

namespace {


class OtModel : public OtHost {
 protected:
  void Receive(const std::string& view, int32_t act, const OtFxEntry& e, std::optional<int32_t> gear = {}) {
    const RawRecord raw = Entry(e);
    data().ReceiveEntry(view, act, &raw, gear);
  }
  using States = std::vector<std::optional<bool>>;
};

TEST_F(OtModel, OpenStateAndEveryCountdownPathNeverBelowZero) {
  for (int k : {1, 5, 41, 54}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // A view never told is closed with nothing.
  EXPECT_FALSE(data().IsOpen(kView30));
  EXPECT_EQ(data().GetCountdown(kView30), 0);
  EXPECT_EQ(data().GetOpenDay(kView30), 0);
  EXPECT_FALSE(data().GetActTypeAry(kView30));

  IconPosFlushes();
  State(kView30, 1, 5000, 2);
  EXPECT_TRUE(data().IsOpen(kView30));
  EXPECT_NEAR(data().GetCountdown(kView30), 5000, 1);
  EXPECT_EQ(data().GetActTypeAry(kView30), 2);
  EXPECT_EQ(IconPosFlushes(), 1u) << "the HUD re-lays its icons";

  State(kView30, 2, 5000);
  EXPECT_FALSE(data().IsOpen(kView30));
  EXPECT_EQ(data().GetCountdown(kView30), 0) << "a closed view has no time left";
  EXPECT_EQ(data().GetActTypeAry(kView30), 2) << "a State without rank type keeps the last";

  // An end already past while the flag says open: 0 on every path.
  State(kView29, 1, -100);
  State(kView35, 1, -100);
  Receive(kView29, 11, {.endTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) - 50}, 1);
  data().SetOpenDay(kView35, 1);
  EXPECT_EQ(data().GetCountdown(kView29), 0);
  EXPECT_EQ(data().GetCountdown(kView29, 11), 0) << "the day-consumption tab's own end";
  EXPECT_EQ(data().GetCountdown(kView35, 1), 0);
  // The day-consumption tab counts to its entry's end, not the view's.
  State(kView29, 1, 100000);
  Receive(kView29, 11, {.endTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 300}, 1);
  EXPECT_NEAR(data().GetCountdown(kView29, 11), 300, 1);
}

TEST_F(OtModel, TheOpeningRowsLevelGatesTheServersFlag) {
  // The host's opening table opens view 30 at level 60.
  State(kView30, 1);
  struct Case {
    int level;
    bool open30;
  } cases[] = {{59, false}, {60, true}, {61, true}};
  for (const Case& c : cases) {
    Level(c.level);
    EXPECT_EQ(data().IsOpen(kView30), c.open30) << "level " << c.level;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(kView30).allowed, c.open30) << "the gate asks the model, level " << c.level;
  }
  Level(1);
  State(kView31, 1);
  EXPECT_TRUE(data().IsOpen(kView31)) << "a view without a row: its flag alone";
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(kView31).allowed) << "the gate asks the model";
}

TEST_F(OtModel, FlatPairsShowAndHideTabsAndCountTheirDays) {
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // View 28 reads its pairs from its server table: {0,7, 1,2, 1,2, 3,4, 3,4}; rows 7 and 8 have no
  // act type and no pair.
  data().SetOpenDay(kView28, 3);
  const States day3{true, false, false, true, true, std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(data().ActTabbarState(kView28), day3);
  data().SetOpenDay(kView28, 0);
  const States day0{true, false, false, false, false, std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(data().ActTabbarState(kView28), day0);

  // Tab 2 on open day 1 at 20:00 of the server day: 4 hours to midnight, then one more day.
  State(kView28, 1, 30 * 86400);
  data().SetOpenDay(kView28, 1);
  EXPECT_EQ(data().GetCountdown(kView28, 2), 4 * 3600 + 86400);
  EXPECT_EQ(data().GetCountdown(kView28, 1), 4 * 3600 + 6 * 86400) << "pair (0, 7)";
  EXPECT_NEAR(data().GetCountdown(kView28, 7), 30 * 86400, 1) << "a row without act type counts the view's end";
  EXPECT_NEAR(data().GetCountdown(kView28, 99), 30 * 86400, 1);
  // A view whose rows show in every day window: all shown.
  data().SetOpenDay(kView35, 40);
  EXPECT_EQ(data().ActTabbarState(kView35), States(6, true));
}

TEST_F(OtModel, GearedViewsReadThePairsOfTheirRecordsGear) {
  for (int k : {1, 39, 41}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // View 29: gear 1 runs days 1 to 3, gear 2 days 1 to 7 (every third tab 2 to 3); the first row's record names the gear.
  data().SetOpenDay(kView29, 6);
  EXPECT_EQ(data().ActTabbarState(kView29), States(17, false)) << "no record: gear 1";
  Receive(kView29, 1, {}, 2);
  States gear2(17, true);
  for (size_t tab = 3; tab <= gear2.size(); tab += 3) gear2[tab - 1] = false;  // their pairs end on day 3
  EXPECT_EQ(data().ActTabbarState(kView29), gear2);
  Receive(kView29, 1, {}, std::nullopt);
  EXPECT_EQ(data().ActTabbarState(kView29), States(17, false)) << "a record without gear: gear 1";
  // The tab's countdown reads the list of the gear of its own record.
  State(kView29, 1, 30 * 86400);
  data().SetOpenDay(kView29, 1);
  Receive(kView29, 2, {}, 2);
  EXPECT_EQ(data().GetCountdown(kView29, 2), 4 * 3600 + 6 * 86400);
  EXPECT_NEAR(data().GetCountdown(kView29, 3), 30 * 86400, 1) << "no record of the tab: the view's end";

  // View 32: until its second row's record only the rows with an open test can show, and those
  // answer by their test (the carnival's tests answer false until the carnival is built).
  data().SetOpenDay(kView32, 2);
  States before(10, false);
  EXPECT_EQ(data().ActTabbarState(kView32), before);
  Receive(kView32, 2, {}, 1);
  States after(10, false);
  for (int i = 0; i < 5; ++i) after[i] = true;
  EXPECT_EQ(data().ActTabbarState(kView32), after);
  data().SetOpenDay(kView32, 5);
  EXPECT_EQ(data().ActTabbarState(kView32), before) << "past gear 1's three days";
}

TEST_F(OtModel, PageStateKeptForTheRun) {
  EXPECT_EQ(data().GetFestitalrecord(), 1);
  EXPECT_TRUE(data().GetFestitalInfo().empty());
  SCFestitalTurnTableInfo m;
  m.info = {{"路人", 1001}, {"战神", 1002}};
  m.record = 4;
  data().SetFestitalRecord(m);
  EXPECT_EQ(data().GetFestitalrecord(), 4);
  ASSERT_EQ(data().GetFestitalInfo().size(), 2u);
  EXPECT_EQ(data().GetFestitalInfo()[1].name, "战神");
  EXPECT_FALSE(data().GetIsSkipAni());
  data().SetIsSkipAni(true);
  EXPECT_TRUE(data().GetIsSkipAni());
  EXPECT_FALSE(data().GetLoginRemind("CommonNewActivityView30_19_3"));
  data().SetLoginRemind("CommonNewActivityView30_19_3", true);
  EXPECT_EQ(data().GetLoginRemind("CommonNewActivityView30_19_3"), true);
}

TEST_F(OtModel, TheBossJumpOpensTheLastQualifyingViewOrHints) {
  FixtureKind(47);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  for (const char* v : {kView29, kView33, kView34}) State(v, 1);
  data().JudgeBossToJump();
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "活动暂未开启") << "nothing ready: the hint";

  // View 34's first boss-kill row (tab 6) has no boss ready; its second one does not count.
  Receive(kView34, 7, {.monsterFlag = 1});
  Receive(kView29, 13, {.monsterFlag = 1}, 1);
  Receive(kView33, 7, {.monsterFlag = 1}, 1);
  Receive(kView32, 5, {.monsterFlag = 1});  // a closed view
  OtFlushWindow& w29 = Window(kView29);
  OtFlushWindow& w33 = Window(kView33);
  w29.Close();
  w33.Close();
  RunFrames(2);
  data().JudgeBossToJump();
  RunFrames(2);
  EXPECT_TRUE(w33.IsOpen()) << "views visited 28 to 35, the last that qualifies wins";
  EXPECT_EQ(w33.GetShowIndex(), 7);
  EXPECT_FALSE(w29.IsOpen());
}

TEST_F(OtModel, TheClockRecountsTheOnlineDotsOfOpenViewsOnly) {
  int online = 0;
  FixtureKind(ACT_ITEM::OnLineAward, 0, [&](const OtActivityInfo&) { return online; });
  FixtureKind(ACT_ITEM::OTOnlineRedPacket, 0, [&](const OtActivityInfo&) { return online; });
  FixtureKind(28, 0, [&](const OtActivityInfo&) { return online; });
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  State(kView30, 1);  // its online tab: kind 23, act 1
  State(kView31, 1);  // its online tab is kind 28, not a clock kind
  for (const char* v : {kView29, kView30, kView31}) data().SetOpenDay(v, 1);  // inside the tabs' day windows
  Receive(kView30, 1, {});
  Receive(kView31, 1, {});
  Receive(kView29, 10, {});  // the red packet of a view that is not open
  online = 3;
  Advance(CommonOTActivityData::kDataTimerSeconds - 1);
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_23_1"), 0);
  Advance(1.5);
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_23_1"), 3);
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView31_28_1"), 0) << "not a kind that follows the clock";
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView29_12_10"), 0) << "a closed view is not recounted";
}

TEST_F(OtModel, ASecondModelIsRefusedWithItsText) {
  ClearLog();
  EXPECT_THROW(CommonOTActivityData(), SingletonTwice);
  EXPECT_TRUE(LogHas("error:[CommonOTActivityData] Attemp to create a singleton twice !"));
  EXPECT_EQ(CommonOTActivityData::Instance, &data());
}

}  // namespace
