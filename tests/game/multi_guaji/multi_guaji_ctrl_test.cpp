// The idle controller over the real HUD: the enter request and its wait, the maps of the
// configuration, the four kinds of idle information with the countdown, the automatic battle,
// the skill bar's experience icon and the one back-city dialog.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "game/common/common_func.h"
#include "game/mainui/mainui_small_parts.h"
#include "multi_guaji_host.h"
#include "runtime/time_service.h"

namespace {

// Injects server messages into the controller and checks what comes out: the request sent, the
// HUD's block and labels, the battle modes recorded and the back-city dialog. Time moves only
// where a test advances it or runs frames, and end times are mostly built from Now(), so each
// deadline is relative to the simulated clock. The fixture's small readers look at the HUD itself,
// which lets a test tell controller state apart from what is drawn.
class MultiGuaJi : public MultiGuaJiHost {
 protected:
  std::optional<MainuiSmallParts::MultiGuajiIconState> Block() { return view().GetSmallparts()->GetMultiGuajiIconState(); }
  int64_t Now() const { return static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()); }
  bool CountdownRuns() { return view().GetSmallparts()->HasFlushTimer(); }
};

TEST_F(MultiGuaJi, AnEntryShowsTheBlockAtOnceAndGoesBackWithoutAnAnswer) {
  ctrl().enterMap(12, 22);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent().back().opType, 1);
  EXPECT_EQ(Sent().back().sceneIndex, 12);
  EXPECT_EQ(Sent().back().bossIndex, 22);
  EXPECT_EQ(ctrl().isGuaJi, 1) << "before any answer";
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_MultiGuaJiIcon");
  // The flush is drawn by later frames, so the block is read only after they have run.
  RunFrames(2);
  EXPECT_EQ(Block(), MainuiSmallParts::MultiGuajiIconState::AllShow);
  // No answer within the wait: the entry was refused, the block goes.
  Advance(MultiGuaJiCtrl::kDefaultEnterWait - 1);
  EXPECT_EQ(ctrl().isGuaJi, 1);
  // Together with the step above this ends half a second past the wait, so the two checks bracket
  // the deadline: still idling one second before it, cleared just after.
  Advance(1.5);
  EXPECT_EQ(ctrl().isGuaJi, 0);
  EXPECT_EQ(Block(), MainuiSmallParts::MultiGuajiIconState::AllHide);

  // An idle period within the wait keeps the state past it.
  ctrl().enterMap(12, 22);
  Info(1, 1, Now() + 600);
  // Going a second past the wait shows that the idle period has overruled the pending give-up.
  Advance(MultiGuaJiCtrl::kDefaultEnterWait + 1);
  EXPECT_EQ(ctrl().isGuaJi, 1);
  EXPECT_EQ(Block(), MainuiSmallParts::MultiGuajiIconState::AllShow);
}

TEST_F(MultiGuaJi, TheWaitIsASetting) {
  Settings::Set("multi_guaji_enter_wait", "3");
  ctrl().enterMap(1, 1);
  // Half a second beyond the 3 set above.
  Advance(3.5);
  EXPECT_EQ(ctrl().isGuaJi, 0);
  // Settings are static and outlive the fixture, so a value is written back for later tests in the
  // same process. The check above is an EXPECT, which does not return early, so this line is
  // reached.
  Settings::Set("multi_guaji_enter_wait", "10");
}

TEST_F(MultiGuaJi, MapsSlideOverThePoints) {
  struct Case {
    std::vector<int> levels;
    size_t maps;
  };
  for (const Case& c : {Case{{1, 10, 20, 30, 40, 50, 60}, 4}, Case{{1, 10, 20, 30}, 1}, Case{{1, 10, 20}, 0}, Case{{}, 0}}) {
    model().SetConfigForTest(SevenPoints(c.levels));
    // Each map covers four consecutive rows, so n rows give n - 3 maps: 7 give 4 and 4 give 1.
    // Fewer than four must give 0, not a wrapped unsigned difference.
    EXPECT_EQ(model().getSceneData().size(), c.maps) << c.levels.size() << " rows";
  }
  model().SetConfigForTest(SevenPoints());
  // Map numbers count from 1, and map m starts at row m: map 2 covers rows 2 to 5, with levels 10,
  // 20, 30 and 40.
  auto [points, entry] = model().getCurMonsterCfg(2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id, 2);
  EXPECT_EQ(entry->needLevel, 10) << "row 2's level";
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.front().cfg.needLevel, 10);
  EXPECT_EQ(points.back().cfg.needLevel, 40) << "rows 2 to 5";
  EXPECT_EQ(model().getCurMonsterCfg().second->id, 1) << "map 1 when none is given";
  EXPECT_FALSE(model().getCurMonsterCfg(5).second) << "beyond the last map";
  // Each call is a fresh copy: what a render writes on a row stays out of the next.
  points.front().name = "changed";
  EXPECT_EQ(model().getCurMonsterCfg(2).first.front().name, "");
}

TEST_F(MultiGuaJi, TheCountdownShowsHoursMinutesAndSecondsOfTheDay) {
  // The end time below is built from kServerNow itself, so the clock is set to it again after the
  // HUD was built.
  TimeService::Instance->SyncServerTime(kServerNow);
  // 93785 seconds ahead: without the 86400 of a full day, 7385 remain, which is 2 h 3 min 5 s.
  Info(1, 1, static_cast<int64_t>(kServerNow) + 86400 + 2 * 3600 + 3 * 60 + 5);
  Advance(0.5);
  EXPECT_EQ(ctrl().RemainTimeText(), "02:03:05") << "the day is left out";
  Advance(1);
  EXPECT_FALSE(HudText("MultiGuaJi_LeftTime_num").empty()) << "the tick wrote the label";
  Info(1, 1, Now() - 5);
  // The text is computed on each call and is empty at once for a past end, while the label changes
  // only with the next tick; hence the wait of more than a second before it is read.
  EXPECT_EQ(ctrl().RemainTimeText(), "");
  Advance(1.2);
  EXPECT_EQ(HudText("MultiGuaJi_LeftTime_num"), "") << "0: empty, and the countdown goes on";
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(MultiGuaJi, IdlePeriodStartsOneCountdownAndTheBattleOnce) {
  Info(1, 0, Now() + 100);
  EXPECT_FALSE(CountdownRuns()) << "guajiState 0 starts nothing";
  EXPECT_TRUE(battle.types.empty());
  Info(1, 1, Now() + 100);
  EXPECT_TRUE(CountdownRuns());
  // An ASSERT, because back() below needs a recorded mode.
  ASSERT_EQ(battle.types.size(), 1u);
  EXPECT_EQ(battle.types.back(), GuajiType::Auto);
  Info(1, 1, Now() + 500);
  EXPECT_EQ(ctrl().GetEndTime(), Now() + 500) << "a second period changes only the end";
  EXPECT_EQ(battle.types.size(), 1u);
  // A flood in one frame keeps one countdown.
  for (int i = 0; i < 300; ++i) {
    SCMultiGuaJiInfo m;
    m.protoType = 1;
    m.guajiState = 1;
    m.time = Now() + 700;
    // Goes straight to the sink with no frames run by this loop, so all 300 messages arrive before
    // the next RunFrames.
    sink().Inject(m);
  }
  RunFrames(2);
  EXPECT_EQ(battle.types.size(), 1u);
  EXPECT_TRUE(CountdownRuns());
  EXPECT_EQ(ctrl().GetEndTime(), Now() + 700);
}

TEST_F(MultiGuaJi, TheExperienceSkillIconFollowsTheFlag) {
  SCMultiGuaJiInfo m;
  m.protoType = 1;
  m.guajiState = 1;
  m.time = Now() + 100;
  m.experienceSkill = 1;
  Inject(m);
  EXPECT_TRUE(SkillIconShown());
  // The same message goes out again with only the flag changed, so the icon's change can come from
  // nothing else.
  m.experienceSkill = 0;
  Inject(m);
  EXPECT_FALSE(SkillIconShown());
}

TEST_F(MultiGuaJi, ExperienceGoesToTheHud) {
  Info(2, 1, 12345);
  EXPECT_EQ(HudText("MultiGuaJi_sum_exp_num"), "12345");
}

TEST_F(MultiGuaJi, ThePeriodsEndShowsOneBackCityDialog) {
  Ended(0, 0);
  EXPECT_EQ(battle.types.back(), GuajiType::None) << "without a countdown the rest is done";
  ASSERT_NE(ctrl().GetBackCityView(), nullptr);
  ctrl().GetBackCityView()->Close();
  // Lets the close take effect before the next period starts.
  RunFrames(2);

  ctrl().enterMap(1, 1);
  Info(1, 1, Now() + 600);
  ASSERT_TRUE(CountdownRuns());
  Ended(1234567, 3725);
  EXPECT_FALSE(CountdownRuns());
  EXPECT_EQ(ctrl().isGuaJi, 0);
  EXPECT_EQ(ctrl().totalExp, 1234567);
  EXPECT_EQ(ctrl().guajiTime, 3725);
  EXPECT_EQ(battle.types.back(), GuajiType::None);
  EXPECT_EQ(Block(), MainuiSmallParts::MultiGuajiIconState::AllHide);
  BackCityView* dialog = ctrl().GetBackCityView();
  // The dialog's widgets may not exist when it is asked to open, so both the open state and the
  // widget are awaited.
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->GetWidget("rich_time"); }, 5));
  RunFrames(2);
  // 3725 s is 1 h 2 min 5 s; with an hour present the seconds are left out, whereas 59 s below
  // shows seconds alone.
  EXPECT_EQ(GuaJiRich(dialog->GetWidget("rich_time")), "1小时2分");
  EXPECT_EQ(GuaJiRich(dialog->GetWidget("rich_role_exp_num")), NumToStr(1234567));
  // The next period's end reopens the same dialog with its own figures.
  Ended(500, 59);
  EXPECT_EQ(ctrl().GetBackCityView(), dialog);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::GuaJiBackCityView), dialog);
  EXPECT_EQ(GuaJiRich(dialog->GetWidget("rich_time")), "59秒");
}

TEST_F(MultiGuaJi, OtherKindsAndNegativeStatesChangeNothing) {
  // Set by hand so that a handler wrongly acting on state 0 would be seen clearing it.
  ctrl().isGuaJi = 1;
  SCMultiGuaJiInfo m;
  // Outside the kinds 1 to 4 that the host's helpers send.
  m.protoType = 7;
  m.guajiState = 0;
  Inject(m);
  EXPECT_EQ(ctrl().isGuaJi, 1);
  EXPECT_TRUE(battle.types.empty());
}

}  // namespace
