// The achievement controller: its windows, the requests, each message's flushes and recounts in
// order, the hint rule, the next-level alert, the challenge page openings, the reminders and
// their groups, and a teardown that leaves nothing behind.
#include <gtest/gtest.h>

#include "achieve_host.h"
#include "config/core/config_global.h"
#include "config/tables/funopen_table.h"
#include "game/common/view_def.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/alert.h"
#include "game/effect/effect_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_types.h"

namespace {

using achieve_test::Ach;
using achieve_test::Pack;
using achieve_test::Prize;
using achieve_test::Task;

// A window that writes each flush into the shared log, with what the model says at that moment.
class LogWindow : public RecordingWindow {
 public:
  // The base class is built first and takes a copy of the name; only then is the argument moved
  // into name_. The log is held by reference and must outlive the window.
  LogWindow(std::string name, std::vector<std::string>& log) : RecordingWindow(name), name_(std::move(name)), log_(log) {}
  // The line records whether achievement 2 is finished at the moment of the flush. A handler that
  // flushed before updating the model would log finish2=0 where the tests expect 1. With no model
  // the value is -1.
  void Flush(int tab, const std::string& key, const ViewValue& value) override {
    RecordingWindow::Flush(tab, key, value);
    const int finish = AchieveData::Instance ? AchieveData::Instance->GetAwardType(2).finish : -1;
    log_.push_back("flush " + name_ + " " + std::to_string(tab) + " finish2=" + std::to_string(finish));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class AchieveCtrlTest : public AchieveHost {
 protected:
  AchieveCtrlTest() {
    RegisterFunOpenTables(registry());
    // The hint settings are global and one test changes them, so they are kept here and put back
    // in the destructor for the tests that follow in the same process.
    saved_hint_ = Config.AchievesHint;
    // Group 0: 0, 1; group 1: 2, 3; liveness tasks 4, 5; prizes 6 (20 points), 7 (40).
    Tables({Ach(0, 0), Ach(1, 0), Ach(2, 1), Ach(3, 1), Task(4), Task(5), Prize(6, 113), Prize(7, 114)});
    Ctrl();
  }
  ~AchieveCtrlTest() override {
    achieve_win_.reset();
    liveness_win_.reset();
    Config.AchievesHint = saved_hint_;
  }

  // The two windows the controller flushes, replaced by logging ones; and the two recounted
  // reminders counting into the same log.
  void Record() {
    // The controller's own windows give up their names first, so that the logging windows can
    // stand under the same names and receive what the controller sends to them.
    ViewManager::Instance->UnRegisterView(ViewName::Achieve);
    ViewManager::Instance->UnRegisterView(ViewName::Liveness);
    achieve_win_ = std::make_unique<LogWindow>(ViewName::Achieve, log);
    liveness_win_ = std::make_unique<LogWindow>(ViewName::Liveness, log);
    // Each checker logs its name and reports 0. After Record() these reminders therefore say
    // nothing about the model, and a test that checks reminder values must not call it.
    for (const char* name : {RemindName::Liveness, RemindName::AchieveAchievement, RemindName::ExperimentView})
      reminds().RegisterCheckRemind(
          [this](const std::string& n) {
            log.push_back("count " + n);
            return 0;
          },
          name);
  }
  template <class Msg>
  void Push(const Msg& msg) {
    // The message is handed in as if received, then two frames run so that flushes and recounts
    // put off to a later frame are in the log before the test reads it.
    sink().Inject(msg);
    RunFrames(2);
  }
  // Needs Record() first: until then there is no logging window to ask.
  std::vector<std::optional<int>> LivenessOpens() const { return liveness_win_->opened_tabs; }
  // Null until the controller has made the alert, which the first passed level does.
  Alert* ExpAlert() { return Ctrl().pop_alert.get(); }
  // A challenge state with `times` accumulated rewards.
  SCExperimentInfo Challenge(int pass, int times, int close_type) {
    // One reward builds up per 300 seconds, so the start time is moved back: two rewards put it
    // 600 seconds before now. The passed level and the rewarded level are both `pass`, so no pass
    // reward is waiting to confuse the result.
    const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
    return {pass, pass, now - times * 300, close_type};
  }

  // Declared before the windows that hold a reference to it, so it is destroyed after them.
  std::vector<std::string> log;
  std::unique_ptr<LogWindow> achieve_win_;
  std::unique_ptr<LogWindow> liveness_win_;

 private:
  config_other::AchieveHint saved_hint_;
};

TEST_F(AchieveCtrlTest, MakesTheModelAndItsWindowsOnceAndNoActivityWindow) {
  AchieveCtrl& c = Ctrl();
  EXPECT_EQ(AchieveCtrl::Instance, &c);
  EXPECT_EQ(AchieveData::Instance, c.data.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Achieve), c.view.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Liveness), c.liveness_view.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::AchieveHint), c.achieve_hint_view.get());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::ExperimentTipsView), c.experiment_tips_view.get());
  ASSERT_NE(c.liveness_prize_view, nullptr);
  EXPECT_EQ(c.liveness_prize_view->GetViewName(), "");
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Activity), nullptr) << "the daily activity controller's window";
  // The festival pages hand the preview popup its rows.
  c.liveness_prize_view->ShowData({AwardEntry{4, 0, 10}}, "奖励", 160, 120);
  EXPECT_EQ(c.liveness_prize_view->GetRewards().size(), 1u);
  EXPECT_EQ(c.liveness_prize_view->GetTitle(), "奖励");

  // Cleared so that the message found below can come only from the second construction.
  ClearLog();
  // The failed construction must leave both instance pointers alone. Code that set or cleared them
  // before throwing would break the two checks at the end.
  EXPECT_THROW(AchieveCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[AchieveCtrl] attempt to create singleton twice!"));
  EXPECT_EQ(AchieveCtrl::Instance, &c);
  EXPECT_EQ(AchieveData::Instance, c.data.get());
}

TEST_F(AchieveCtrlTest, SignInAsksTheAchievementStateAndTheOfficeButNoChallenge) {
  ClearLog();
  // Whatever was sent while the fixture was built is dropped, so the counts below belong to the
  // sign-in event.
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(sink().Sent<CSAchieveInfoReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSExperimentReq>().size(), 0u);
  EXPECT_TRUE(LogHas("SendOfficeReq 3"));

  AchieveCtrl& c = Ctrl();
  c.SendAchieveRewardReq(3);
  c.SendExperimentReq(AchieveData::Exp_OpType::REQ_GET_REWARD);
  c.SendExperimentReq(AchieveData::Exp_OpType::REQ_ENTER, 12);
  c.RegularTimeCallBack();
  c.SendAchieveBadgeInfoReq();
  c.SendAchieveMedalUpgradeReq();
  ASSERT_EQ(sink().Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAchieveRewardReq>()[0].achieve_id, 3);
  const std::vector<CSExperimentReq> ex = sink().Sent<CSExperimentReq>();
  // Three of the calls above send this request: the reward, the entry and the regular timer's
  // callback. They are read back in the order of the calls.
  ASSERT_EQ(ex.size(), 3u);
  EXPECT_EQ(ex[0].nType, 2);
  EXPECT_EQ(ex[0].nParam1, 0) << "no parameter given";
  EXPECT_EQ(ex[1].nParam1, 12);
  EXPECT_EQ(ex[2].nType, AchieveData::Exp_OpType::REQ_INFO);
  EXPECT_EQ(sink().Sent<CSAchieveBadgeInfoReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAchieveUpgradeMedal>().size(), 1u);
}

TEST_F(AchieveCtrlTest, EachMessageUpdatesTheModelThenFlushesAndRecountsInOrder) {
  Record();
  // Four messages share this sequence: the full state, one finished achievement, an event count
  // and an accepted claim. Both windows are flushed before either reminder is recounted, and
  // comparing whole vectors fixes the order as well as the content.
  const std::vector<std::string> refresh = {"flush Achieve 1 finish2=1", "flush Liveness 1 finish2=1", "count Liveness",
                                            "count AchieveAchievement"};
  // The pairs are finished and claimed flags for ids 0 to 3. The third pair makes achievement 2
  // finished but unclaimed, which is why each later log line says finish2=1.
  Push(Info({Pack({{0, 0}, {0, 0}, {1, 0}, {0, 0}})}));
  EXPECT_EQ(log, refresh) << "the full state";
  log.clear();
  Push(SCFinishOneAchieve{3, 0});
  EXPECT_EQ(log, refresh) << "one finished";
  EXPECT_EQ(Ctrl().data->GetAwardType(3).finish, 1);
  log.clear();
  Push(SCAchieveFinishEventtRigger{6, 4});
  EXPECT_EQ(log, refresh) << "an event counted (no tracker here)";
  EXPECT_EQ(Ctrl().data->GetEventCount(6).counts, 4);
  log.clear();
  Push(SCAchieveRewardResult{1, 2});
  // The first field of the result is success and the second is the achievement's id, so this
  // claims 2. The next result, with 0 first, is refused and must leave achievement 3 unclaimed.
  EXPECT_EQ(log, refresh) << "a claim";
  EXPECT_EQ(Ctrl().data->GetAwardType(2).reward, 1);
  log.clear();
  // A refused claim reaches nothing at all.
  Push(SCAchieveRewardResult{0, 3});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Ctrl().data->GetAwardType(3).reward, 0);
  Push(SCAchieveBadgeList{{1, 2}});
  // The badge list touches one tab of one window and recounts no reminder, unlike the messages
  // above.
  EXPECT_EQ(log, (std::vector<std::string>{"flush Achieve 2 finish2=1"}));
  EXPECT_EQ(Ctrl().data->badge_list, (std::vector<int32_t>{1, 2}));
  log.clear();
  Push(SCExperimentPassInfo{3});
  EXPECT_EQ(log, (std::vector<std::string>{"flush Liveness 4 finish2=1", "count ExperimentView"}));
  EXPECT_EQ(Ctrl().data->GetExpPassLevel(), 3);
  log.clear();
  Push(SCExperimentInfo{4, 2, 0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"flush Liveness 4 finish2=1", "count ExperimentView"}));
  // The first field is the passed level and the second the level already rewarded. The last one,
  // the close type, is 0 here and opens no window.
  EXPECT_EQ(Ctrl().data->GetRewardLevel(), 2);
  EXPECT_TRUE(LivenessOpens().empty());
  // An unknown close type does nothing more.
  log.clear();
  Push(SCExperimentInfo{4, 2, 0, 9});
  // The size is still two: the usual flush and recount happen for a close type the controller
  // doesn't know, and nothing is added to them.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(LivenessOpens().empty());
}

TEST_F(AchieveCtrlTest, TheHintShowsForAListedAchievementFromTheClickLevel) {
  Config.AchievesHint.ListOpen = {3};
  struct Case {
    const char* what;
    int id, level;
    bool shown;
  } cases[] = {
      {"listed, below the click level", 3, 69, false},
      {"unlisted, at the click level", 2, 70, false},
      {"listed, at the click level", 3, 70, true},
  };
  for (const Case& c : cases) {
    // The hint is closed before each row and given a frame to go, so a window left from an earlier
    // row can't be taken for this row's result.
    ViewManager::Instance->Close(ViewName::AchieveHint);
    RunFrames(1);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    Push(SCFinishOneAchieve{c.id, 0});
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::AchieveHint), c.shown) << c.what;
    if (c.shown) {
      EXPECT_EQ(Ctrl().achieve_hint_view->GetAchieveId(), c.id);
    }
  }
}

TEST_F(AchieveCtrlTest, TheNextLevelAlertClosesWhenOpenAndConfirmsByItselfAfterFiveSeconds) {
  Push(SCExperimentPassInfo{3});
  ASSERT_NE(ExpAlert(), nullptr);
  EXPECT_TRUE(ExpAlert()->IsOpen());
  // Kept to show that closing and showing the alert again reuses one object.
  Alert* first = ExpAlert();
  // The next pass while it is open closes it and shows none; the one after shows it again.
  Push(SCExperimentPassInfo{4});
  EXPECT_FALSE(ExpAlert()->IsOpen());
  Push(SCExperimentPassInfo{5});
  EXPECT_TRUE(ExpAlert()->IsOpen());
  EXPECT_EQ(ExpAlert(), first) << "made once and reused";
  RunFrames(3);
  // Either a layout without this button or a hidden button passes. What is ruled out is a visible
  // close button, a way out besides confirming and cancelling.
  if (Node* close = ExpAlert()->GetWidget("btn_close_window")) {
    EXPECT_FALSE(close->isVisible());
  }
  EXPECT_EQ(ExpAlert()->GetLableString(), Language::Instance->Text("Liveness", "ExpAlertDesc"));

  // The passed level is read when it confirms.
  Push(SCExperimentInfo{7, 0, 0, 0});
  sink().ClearSent();
  // 4.5 seconds is short of the five-second limit, and the further 0.6 makes 5.1, just past it.
  // The request must therefore come from the countdown and not from showing the alert.
  Advance(4.5);
  EXPECT_TRUE(sink().Sent<CSExperimentReq>().empty());
  Advance(0.6);
  const std::vector<CSExperimentReq> sent = sink().Sent<CSExperimentReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nType, AchieveData::Exp_OpType::REQ_FUBEN_ENTER);
  // The next level is the passed level plus one: 7 + 1 = 8. The alert was shown at level 5, so a
  // value stored at that moment would have sent 6.
  EXPECT_EQ(sent[0].nParam1, 8);
  EXPECT_FALSE(ExpAlert()->IsOpen());

  // Cancelled, it leaves the challenge and confirms nothing later.
  Push(SCExperimentPassInfo{8});
  RunFrames(3);
  ASSERT_NE(ExpAlert()->GetWidget("btn_alert_cancel"), nullptr);
  sink().ClearSent();
  TapNode(ExpAlert()->GetWidget("btn_alert_cancel"));
  RunFrames(1);
  // Six seconds is longer than the countdown. Finding exactly one request, the one to leave, shows
  // that cancelling also stopped the automatic confirmation.
  Advance(6);
  const std::vector<CSExperimentReq> cancel = sink().Sent<CSExperimentReq>();
  ASSERT_EQ(cancel.size(), 1u);
  EXPECT_EQ(cancel[0].nType, AchieveData::Exp_OpType::REQ_OUT);
}

TEST_F(AchieveCtrlTest, TheServerOpensTheChallengePage) {
  Record();
  // 1: the alert closes; the page opens unless the window is open.
  Push(SCExperimentPassInfo{3});
  Push(Challenge(3, 0, 1));
  EXPECT_FALSE(ExpAlert()->IsOpen());
  EXPECT_EQ(LivenessOpens(), (std::vector<std::optional<int>>{TabIndex::experiment_view}));
  liveness_win_->SetOpen(true);
  Push(Challenge(3, 0, 1));
  // The count stays at one from the first opening. Opening the page again would pull the player
  // away from the tab being looked at.
  EXPECT_EQ(LivenessOpens().size(), 1u) << "an open window keeps its tab";
  liveness_win_->SetOpen(false);
  // The earlier opening is dropped so that the delayed cases below start from an empty record.
  liveness_win_->opened_tabs.clear();

  // 2: once, a tenth of a second later, when rewards wait.
  Push(Challenge(3, 2, 2));
  // The second message is injected without running frames, while the first one's delayed opening
  // is still pending. The single opening recorded after the wait shows that two messages don't
  // open the page twice.
  sink().Inject(Challenge(3, 2, 2));
  EXPECT_TRUE(Ctrl().IsDelayOpenPending());
  Advance(0.3);
  EXPECT_EQ(LivenessOpens(), (std::vector<std::optional<int>>{TabIndex::experiment_view}));
  liveness_win_->opened_tabs.clear();
  // With no accumulated reward the same close type opens nothing, even after waiting well past the
  // tenth of a second.
  Push(Challenge(3, 0, 2));
  Advance(0.3);
  EXPECT_TRUE(LivenessOpens().empty()) << "no reward waits";
  // The open test is made when the message arrives.
  liveness_win_->SetOpen(true);
  Push(Challenge(3, 2, 2));
  EXPECT_FALSE(Ctrl().IsDelayOpenPending());
  // The window is closed again before the delay could have run out. If the test for an open window
  // were made at the end of the delay, the page would open here.
  liveness_win_->SetOpen(false);
  Advance(0.3);
  EXPECT_TRUE(LivenessOpens().empty());
}

TEST_F(AchieveCtrlTest, ACollectedRewardFliesFiveParticles) {
  // The effect controller is local to this test, so it exists before the message arrives and is
  // gone before the fixture is torn down. Close type 4 is the one that starts the particles.
  EffectCtrl effects;
  Push(Challenge(3, 0, 4));
  const auto& flights = effects.GetView()->GetFlights();
  ASSERT_EQ(flights.size(), 5u);
  for (const auto& f : flights) {
    // All five share one start and one end point, so the check doesn't depend on their order.
    EXPECT_EQ(f.start, (Vec2{770, 163}));
    EXPECT_EQ(f.end, (Vec2{640, 10}));
  }
}

TEST_F(AchieveCtrlTest, TheActivityPointsFlushTheLivenessTabOnlyWhileItIsOpen) {
  Record();
  // No frames are run here: the window is expected to be flushed during the attribute change
  // itself. While it is closed the change leaves no trace in the log.
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 10);
  EXPECT_TRUE(log.empty());
  liveness_win_->SetOpen(true);
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 20);
  // The value is 0 because no achievement state was sent in this test.
  EXPECT_EQ(log, (std::vector<std::string>{"flush Liveness 1 finish2=0"}));
  // A different attribute adds no line, so the flush is tied to the activity points and not to any
  // change of the role.
  role().SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 20);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(AchieveCtrlTest, EveryReminderCountsAndSumsIntoItsHudGroup) {
  // 2 of group 1 claimable, prize 6 claimable, pass rewards waiting; the medal can be activated.
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // The first pack covers ids 0 to 3 and the second 4 to 7. The third pair of each is finished and
  // unclaimed, which gives achievement 2 and prize 6.
  Push(Info({Pack({{0, 0}, {0, 0}, {1, 0}, {0, 0}}), Pack({{0, 0}, {0, 0}, {1, 0}, {0, 0}})}));
  Push(SCExperimentInfo{5, 3, 0, 0});
  // These three are asked for by hand. The messages above already recount the achievement,
  // liveness and challenge reminders.
  for (const char* name : {RemindName::AchieveMedal, RemindName::AchieveLoading, RemindName::AchieveChuangQi}) reminds().DoRemind(name);
  struct Case {
    const char* name;
    int want;
  } cases[] = {{RemindName::AchieveAchievement, 1}, {RemindName::AchieveMedal, 1}, {RemindName::AchieveLoading, 1},
               {RemindName::AchieveChuangQi, 0},   {RemindName::Liveness, 1},     {RemindName::ExperimentView, 1}};
  for (const Case& c : cases) EXPECT_EQ(reminds().GetRemind(c.name), c.want) << c.name;
  // The achievement group is the achievement and medal reminders, 1 + 1. The loading reminder is
  // also 1 but is not part of this sum. The liveness group adds the liveness and challenge
  // reminders in the same way.
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::Achieve), 2);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::LivenessGroup), 2);

  // While the gate refuses the achievement window its two reminders count 0; the others do not ask.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int>, bool) {
    return CanShowResult{name != ViewName::Achieve, ""};
  });
  // The gate alone changes no stored count, so the reminders are counted again before the groups
  // are read.
  for (const char* name : {RemindName::AchieveAchievement, RemindName::AchieveMedal, RemindName::Liveness}) reminds().DoRemind(name);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::Achieve), 0);
  EXPECT_EQ(reminds().GetRemind(RemindName::Liveness), 1);
  // The gate is taken away again so that it doesn't stay with the view manager after this test.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(AchieveCtrlTest, AfterTeardownNothingReachesTheController) {
  // The teardown happens with a delayed opening still pending. If the timer outlived the
  // controller, it would fire during the half second advanced below.
  Push(Challenge(3, 2, 2));
  ASSERT_TRUE(Ctrl().IsDelayOpenPending());
  DropCtrl();
  EXPECT_EQ(AchieveCtrl::Instance, nullptr);
  EXPECT_EQ(AchieveData::Instance, nullptr);
  for (const char* name : {ViewName::Achieve, ViewName::Liveness, ViewName::AchieveHint, ViewName::ExperimentTipsView})
    EXPECT_EQ(ViewManager::Instance->GetView(name), nullptr) << name;
  // Anything sent before or during the teardown is dropped. What follows tries each way in,
  // messages, the sign-in event, a role attribute and time, and none may lead to a request.
  sink().ClearSent();
  Push(Info({0xFFu}));
  Push(SCExperimentPassInfo{3});
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  role().SetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP, 10);
  Advance(0.5);
  EXPECT_TRUE(sink().sent().empty());
  // The checkers must have gone with the controller, since they would otherwise read a model that
  // no longer exists. Without them a reminder counts 0.
  EXPECT_EQ(reminds().DoRemind(RemindName::Liveness), 0);
  EXPECT_EQ(reminds().DoRemind(RemindName::AchieveAchievement), 0);
}

}  // namespace
