// The experience trial's model and controller on the real HUD with the shipped tables: the
// condition texts, the full-accrual reminder, the fight results, the challenge gate, the
// open-server day's opening and the refresh that every rewards message restarts; and the season
// pass's message with the myth season numbers it drives.
#include <gtest/gtest.h>

#include <cmath>

#include "game/lilian/equip_guide_view.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/myth/myth_data.h"
#include "game/time/time_ctrl.h"
#include "game/tips/fail_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"
#include "lilian_host.h"
#include "protocol/net_msg.h"
#include "protocol/zhan_ling_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "support/scoped_table.h"

namespace {

// Adds nothing to the host but the suite's name; each test gets a newly built host with its own
// model and controller.
class Lilian : public LilianHost {};

TEST_F(Lilian, ASecondModelOrControllerIsRefusedWithItsText) {
  // The host already holds the first model and controller, so both constructions below must throw,
  // and the log must name the class refused.
  ClearLog();
  EXPECT_THROW(LilianData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[LilianData]:Attempt to create singleton twice!"));
  EXPECT_THROW(LilianCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[LilianCtrl]:Attempt to create singleton twice!"));
  // The refused construction must leave the registered instance in place.
  EXPECT_EQ(LilianCtrl::Instance, &ctrl());
}

TEST_F(Lilian, TheModelStartsEmpty) {
  ASSERT_NE(ExperienceConfig.get(), nullptr);
  EXPECT_EQ(model().GetCurCheckIndex(), 0);
  EXPECT_EQ(model().GetStarTime(), 0);
  EXPECT_TRUE(model().GetRewardsList().empty());
  EXPECT_EQ(model().GetHangUpTriTime(), 0);
  // No fuben id at all counts as being outside the trial.
  EXPECT_FALSE(LilianData::IsInLilianFuben(std::nullopt));
  EXPECT_TRUE(LilianData::IsInLilianFuben(ExperienceConfig->fubenId));
  EXPECT_FALSE(LilianData::IsInLilianFuben(ExperienceConfig->fubenId + 1));
}

TEST_F(Lilian, PackedValuesDecodeToRankAndStar) {
  // Ten stars make a rank, and a full ten stays in its rank: 10 is rank 1 star 10, not rank 2 star
  // 0, and 21 is rank 3 star 1. 0 is rank 1 without stars.
  const std::pair<int, std::pair<int, int>> cases[] = {{0, {1, 0}},  {3, {1, 3}},  {10, {1, 10}},
                                                       {15, {2, 5}}, {20, {2, 10}}, {21, {3, 1}}};
  for (const auto& [value, want] : cases) EXPECT_EQ(LilianData::DecodeRankStar(value), want) << value;
}

TEST_F(Lilian, ConditionTextsByType) {
  // Type 2 reads its value as a packed rank and star, so 15 becomes rank 2 star 5. A value without
  // a row and a type without a text both give an empty string.
  const std::tuple<int, int, std::string> cases[] = {
      {1, 35, "等级达到35级"},   {5, 2000, "战力达到2000"},      {7, 3, "装备总阶数达到3"},
      {4, 1, "翅膀达到1阶翅膀"},  // a wing level without stars: the first text of the pair
      {4, 5, "翅膀达到2阶翅膀1星"}, {4, 99, ""},                 // a wing level without its row
      {2, 15, "境界达到2阶5星"},  {9, 3, ""},                    // a type without a tip text
  };
  for (const auto& [type, value, want] : cases) EXPECT_EQ(LilianData::GetConditionStr(type, value), want) << type << "/" << value;
}

TEST_F(Lilian, TheReminderCountsOnceTheAccrualIsOlderThanTheCap) {
  // A changed copy stands in for the shipped table while the scoped table lives, which fixes the
  // cap at 600 whatever the shipped value is.
  ExperienceConfigTable t = *ExperienceConfig;
  t.hangUpTime = 600;
  ScopedTable table(ExperienceConfig, t);
  EXPECT_EQ(reminds().GetRemind(RemindName::Lilian), 0) << "before the first information";
  // At the boundary the clock must not move between the store and the count: at most 600 units.
  const double now = ServerMini();
  // The start is a whole number, so it is rounded up to keep the age at or below 600: with the
  // clock at 1800000000.4 the start is 1799999401 and the age 599.4. Rounded down, the age would
  // be 600.4 and already count.
  model().SetStarTime(static_cast<int64_t>(std::ceil(now)) - 600);
  // Asked of the controller directly, with no frames run in between that would move the clock.
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::Lilian), 0) << "600 units old";
  // Rounded down here, so the age is at least 601. The message has to bring the reminder up to
  // date by itself.
  Info(3, static_cast<int64_t>(now) - 601);
  EXPECT_EQ(reminds().GetRemind(RemindName::Lilian), 1) << "601 units old";
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::LilianGroup), 1);
  EXPECT_EQ(ctrl().GetRemindNum("Other"), 0);
}

TEST_F(Lilian, ALostFightOpensTheFailurePanelAndAWinThePassWindowOnce) {
  SCLilianWin lost;
  lost.isWin = 0;
  // A default message reads as a loss too, so both go the same way.
  for (const SCLilianWin& msg : {lost, SCLilianWin{}}) {
    // Cleared in each round, so the name found below comes from this message and not from the
    // round before.
    tips().GetFailView()->SetFrom("");
    Inject(msg);
    EXPECT_TRUE(tips().GetFailView()->IsOpen());
    EXPECT_EQ(tips().GetFailView()->GetFrom(), "Lilian");
    tips().GetFailView()->Close();
    RunFrames(2);
  }
  EXPECT_FALSE(ctrl().lilian_pass_view->IsOpen());
  SCLilianWin won;
  won.isWin = 1;
  Inject(won);
  EXPECT_EQ(YueLingData::Instance->GetPassState(), PassState::LILIAN);
  EXPECT_TRUE(ctrl().lilian_pass_view->IsOpen());
  // A second win while it shows changes nothing.
  YueLingData::Instance->SetPassState(PassState::SHENHUA);
  // The state was set to another value first: a second win handled in full would put LILIAN back.
  Inject(won);
  EXPECT_EQ(YueLingData::Instance->GetPassState(), PassState::SHENHUA);
  EXPECT_FALSE(tips().GetFailView()->IsOpen());
}

TEST_F(Lilian, TheChallengeGate) {
  const int layers = static_cast<int>(ExperienceConfig->LayerConfig.size());
  // The check level is the number of layers passed, so the layer to fight is one above it. With
  // the last one passed there is none, and the refusal opens no guide.
  model().SetCheckLevel(layers);
  EXPECT_FALSE(model().CanFight()) << "after the last layer";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::EquipGuide));
  // Layer 3 asks an equipment grade of 3.
  model().SetCheckLevel(2);
  SetAttr(OBJ_ATTR::PROP_ACTOR_ALL_EQUIP_GRADE, 2);
  // The refusal has a side effect: it stores the grade needed and opens the equipment guide, both
  // checked below.
  EXPECT_FALSE(model().CanFight());
  RunFrames(3);
  EXPECT_EQ(EquipPointGuideData::GetNeedEquipPoint(), 3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::EquipGuide));
  SetAttr(OBJ_ATTR::PROP_ACTOR_ALL_EQUIP_GRADE, 3);
  EXPECT_TRUE(model().CanFight());
  model().SetCheckLevel(0);
  // With nothing passed the next layer is 1, which asks a role level. The client lets it through
  // without comparing.
  EXPECT_TRUE(model().CanFight()) << "a level condition is the server's to judge";
}

TEST_F(Lilian, TheOpenServerDayOpensTheWindowOnceADayAndNeverOnACrossServer) {
  SCServerTime time;
  time.server_time = static_cast<int64_t>(kServerNow);
  time.mini_time_scale = 1;
  time.open_server_time = static_cast<int64_t>(kServerNow) - 3 * 86400;
  int fired = 0;
  ScopedEvent counter(GlobalEventSystem::Bind(OtherEventType::OPEN_SERVER_DAY, [&](int) { ++fired; }));
  // The main role's information has to come first; until then a day count is only held back, as
  // the next test shows.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // The id decides what counts as a cross server: 10001 is one, 7 below is not.
  user().plat_server_id = 10001;
  ASSERT_TRUE(LoginCrossCtrl::Instance->IsInCrossServer());
  Inject(time);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(window().IsOpen()) << "on a cross server";
  Inject(time);
  EXPECT_EQ(fired, 1) << "a second time message of the same day fires nothing";
  user().plat_server_id = 7;
  time.open_server_time -= 86400;  // the count moves on
  // The event fires on a changed day count only. Moving the opening back by 86400 s takes the
  // count one day on, and with the role off the cross server the window may open.
  Inject(time);
  EXPECT_EQ(fired, 2);
  ASSERT_TRUE(RunUntil([&] { return window().IsOpen() && window().GetCheckList() != nullptr; }, 5));
  EXPECT_EQ(window().GetShowIndex(), TabIndex::lilian);
}

TEST_F(Lilian, ADayCountBeforeTheMainRolesInformationWaitsForIt) {
  SCServerTime time;
  time.server_time = static_cast<int64_t>(kServerNow);
  time.mini_time_scale = 1;
  time.open_server_time = static_cast<int64_t>(kServerNow) - 86400;
  // The day count comes first here, the reverse of the test above.
  Inject(time);
  RunFrames(3);
  EXPECT_FALSE(window().IsOpen()) << "no role to judge yet";
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  ASSERT_TRUE(RunUntil([&] { return window().IsOpen() && window().GetCheckList() != nullptr; }, 5));
  window().Close();
  RunFrames(2);
  // The role information arrives again with the day unchanged, so the window closed by hand must
  // stay closed.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);  // a reconnection's
  RunFrames(3);
  EXPECT_FALSE(window().IsOpen()) << "the same day opens it once";
}

TEST_F(Lilian, EveryRewardsMessageRestartsTheRefresh) {
  EXPECT_FALSE(ctrl().IsRefreshPending());
  sink().ClearSent();
  Rewards({});
  Advance(200, 0.5);
  Rewards({});
  // 499 s after the first message: had its timer lived on, a refresh would have gone out at 300 s.
  Advance(299, 0.5);
  EXPECT_EQ(RefreshesSent(), 0) << "299 s after the second";
  // 300.5 s after the second message, just past its time.
  Advance(1.5, 0.5);
  EXPECT_EQ(RefreshesSent(), 1);
  Advance(300, 0.5);
  EXPECT_EQ(RefreshesSent(), 2) << "and every 300 s while none arrives";
}

TEST_F(Lilian, BadValuesAreReadAsZeroAndLogged) {
  ClearLog();
  // Both numbers are negative. The model takes 0 for them and the log keeps the value received.
  Info(-3, -5);
  EXPECT_EQ(model().GetCurCheckIndex(), 0);
  EXPECT_EQ(model().GetStarTime(), 0);
  EXPECT_TRUE(LogHas("SCLilianInfo checkLevel -3"));
  Rewards({}, -9);
  EXPECT_EQ(model().GetHangUpTriTime(), 0);
  EXPECT_TRUE(LogHas("SCLilianRewardsInfo hangUpTriTime -9"));
}

}  // namespace

namespace {

// The season pass's message and the myth season numbers it drives.
TEST_F(Lilian, TheSeasonPassSetsTheMythSeasons) {
  std::unique_ptr<ZhanLingCtrl> pass;
  // Made here only when none exists, as a second controller would not be the one behind Instance.
  // The local pointer keeps it alive to the end of the test.
  if (!ZhanLingCtrl::Instance) pass = std::make_unique<ZhanLingCtrl>();
  struct Case {
    int stage, session, is_open;
    int season, opened;
    bool open;
  };
  // Three seasons: a stage of 0 or less counts as 1; the seasons opened are capped at three and
  // a negative count reads as 0.
  for (const Case& c : {Case{0, 0, 0, 1, 0, false}, Case{1, 2, 1, 1, 2, true}, Case{3, 5, 1, 3, 3, true},
                        Case{4, 3, 1, 1, 3, true}, Case{6, 1, 1, 3, 1, true}, Case{-2, -1, 1, 1, 0, true}}) {
    // Cleared per round, so the log check below sees this message alone.
    ClearLog();
    Inject(SCZhanLingInfo{c.stage, c.session, c.is_open});
    // Stages beyond the third wrap round: 4 is season 1 again and 6 is season 3.
    EXPECT_EQ(MythData::GetActSeason(), c.season) << c.stage;
    EXPECT_EQ(MythData::GetActSeasonOpen(), c.opened) << c.session;
    EXPECT_EQ(ZhanLingCtrl::Instance->data->GetIsOpen(), c.open);
    // Only a negative stage is logged. A stage of 0 is also read as 1, but silently.
    EXPECT_EQ(LogHas("SCZhanLingInfo saiji_count"), c.stage < 0) << c.stage;
  }
  EXPECT_EQ(MythData::GetSeasonNum(), 3);
}

}  // namespace
