// The arena over the real HUD: the scene hook and the arena's windows, the HUD columns of the
// arena and the battlefield and their restoring, the two exit buttons, the rival-offline
// countdown, the arena icon's label, and a teardown that leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/military/military_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/time/time_util.h"
#include "king_battle_host.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/role_head_cell.h"

namespace {

class KingBattleHud : public KingBattleHost {
 protected:
  KingBattleHud() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  MainuiChat& chat() { return *view().GetChat(); }
  MainUiIconbar& icons() { return *view().GetIconbar(); }
  Layout* Effects() { return MainuiCtrl::Instance->GetRootLayout()->EffectLayout(); }
  // What the HUD columns set, part by part.
  struct Parts {
    bool control_btn, map_strip, must_buy_icon, chat_root, chat_tips, top_right, task;
    bool operator==(const Parts&) const = default;
  };
  Parts Now() {
    return {chat().GetControlButton()->isVisible(),
            icons().top3_layout()->isVisible(),
            icons().GetLivenessIcon()->IsVisible(),
            chat().GetNeedAnimUiLayoutNotStopAnim()->isVisible(),
            chat().tip_layer()->isVisible(),
            view().GetSmallparts()->GetTopRightLayout()->isVisible(),
            view().GetTask()->GetMainuiTaskSyLayout()->isVisible()};
  }
  void BattlefieldInfo(int state) {
    SCBattlefieldActInfo info;
    info.nCrossServerState = state;
    Inject(info);
  }
  // An endless action on the chat bar's root: whether the column stopped it.
  void AnimateChat() { chat().GetNeedAnimUiLayoutNotStopAnim()->runAction(*RepeatForever::create(RotateBy::create(1, 1))); }
  size_t ChatActions() { return chat().GetNeedAnimUiLayoutNotStopAnim()->AnyLayout()->getNumberOfRunningActions(); }
  bool ExitShown() { return king().GetExitButton() && king().GetExitButton()->isVisible(); }
  // How many of each node the controller adds to the HUD: exit button, battlefield exit button,
  // offline panel.
  std::vector<int> Ours() {
    std::map<std::string, int> n;
    for (const auto& c : Effects()->getChildren()) ++n[c->getName()];
    return {n[CrossKingBattleCtrl::kExitButtonName], n[CrossKingBattleCtrl::kExitBattlefieldButtonName],
            n[CrossKingBattleCtrl::kOffLinePanelName]};
  }
};

TEST_F(KingBattleHud, LoadingTheArenaResetsTheMatchAndRunsItsEntrance) {
  data().SetMatchIndex(2);
  king().OpenCountDownView();
  LoadScene(kArena);
  EXPECT_TRUE(king().IsInKingBattleScene());
  EXPECT_TRUE(king().IsMarsFightRest());
  EXPECT_EQ(data().GetMatchIndex(), 0);
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleLoading));
  // The loading window completes after 5 s: the count-down, which hands over to the top bar.
  Pass(CrossKingBattleLoadingView::kLoadingSeconds - 0.5);
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleLoading));
  Pass(1);
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleLoading));
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleCountDown));
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleTop));
  // Any scene closes the top bar; any scene but the arena the count-down.
  king().OpenCountDownView();
  LoadScene(kArena);
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop));
  Pass(0.1);
  king().OpenTopView();
  king().OpenCountDownView();
  LoadScene(kHome);
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop));
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleCountDown));
  EXPECT_FALSE(king().IsInKingBattleScene());
  EXPECT_FALSE(king().IsMarsFightRest());
}

TEST_F(KingBattleHud, TheThreeVersusThreeSceneHasTheEntranceButNoTopBar) {
  LoadScene(1500);
  EXPECT_TRUE(king().IsIn3v3Scene());
  EXPECT_FALSE(king().IsInKingBattleScene());
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleLoading));
  Pass(CrossKingBattleLoadingView::kLoadingSeconds + 0.5);
  EXPECT_FALSE(IsOpen(ViewName::CrossKingBattleTop)) << "the count-down's end opens no top bar here";
  EXPECT_TRUE(ExitShown());
  LoadScene(kHome);
  EXPECT_FALSE(king().IsIn3v3Scene());
}

TEST_F(KingBattleHud, TheColumnsOfTheArenaAndTheBattlefieldAndTheirRestoring) {
  icons().SetOtherIconVisible(true);  // shown, as the column for leaving shows them
  const Parts home = Now();
  EXPECT_EQ(home, (Parts{true, true, true, true, true, true, true}));
  AnimateChat();
  LoadScene(kArena);
  EXPECT_EQ(Now(), (Parts{false, false, false, false, false, false, false}));
  EXPECT_EQ(ChatActions(), 1u) << "the arena leaves the chat bar's actions on";
  EXPECT_TRUE(king().IsKingBattleLayout());
  // A battlefield state while in the arena keeps the arena column and sets no battlefield flag.
  BattlefieldInfo(1);
  EXPECT_EQ(Now(), (Parts{false, false, false, false, false, false, false}));
  EXPECT_FALSE(king().IsBattlefieldLayout());
  BattlefieldInfo(0);
  LoadScene(kHome);
  EXPECT_EQ(Now(), home);
  EXPECT_EQ(ChatActions(), 0u) << "leaving the arena stops them first";
}

TEST_F(KingBattleHud, BattlefieldThenArenaThenHomeRestoresTheBattlefieldFirst) {
  AnimateChat();
  BattlefieldInfo(1);
  EXPECT_TRUE(king().IsBattlefieldLayout());
  EXPECT_EQ(Now(), (Parts{false, true, false, false, false, true, true})) << "the task tracker is left as it is";
  EXPECT_EQ(ChatActions(), 0u) << "the battlefield stops the chat bar's actions first";
  EXPECT_TRUE(king().IsInBattlefieldScene());
  // Into the arena from the battlefield: the battlefield flag stays.
  LoadScene(kArena);
  EXPECT_TRUE(king().IsBattlefieldLayout());
  EXPECT_TRUE(king().IsKingBattleLayout());
  BattlefieldInfo(0);
  AnimateChat();
  LoadScene(kHome);
  EXPECT_FALSE(king().IsBattlefieldLayout());
  EXPECT_FALSE(king().IsKingBattleLayout());
  EXPECT_EQ(Now(), (Parts{true, true, true, true, true, true, true}));
  EXPECT_EQ(ChatActions(), 0u) << "the arena's leaving column, applied last, stops them";

  // At home a battlefield state applies its column and its end restores it; the task tracker
  // stays as the battlefield found it.
  view().GetTask()->GetMainuiTaskSyLayout()->setVisible(false);
  BattlefieldInfo(1);
  EXPECT_EQ(Now(), (Parts{false, true, false, false, false, true, false}));
  BattlefieldInfo(0);
  EXPECT_EQ(Now(), (Parts{true, true, true, true, true, true, false}));
}

TEST_F(KingBattleHud, TheTransferScreenClosesInEveryColumn) {
  struct Step {
    const char* what;
    std::function<void()> run;
    bool closes;
  };
  const Step steps[] = {
      {"the arena", [&] { LoadScene(kArena); }, true},
      {"a battlefield state in the arena: the arena's column again", [&] { BattlefieldInfo(1); }, true},
      {"its end in the arena", [&] { BattlefieldInfo(0); }, true},
      {"leaving the arena", [&] { LoadScene(kHome); }, true},
      {"a battlefield at home", [&] { BattlefieldInfo(1); }, true},
      {"leaving it", [&] { BattlefieldInfo(0); }, true},
      {"nothing to restore: no column", [&] { BattlefieldInfo(0); }, false},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    king().OpenEnterExitCrossView(1);
    ASSERT_TRUE(king().GetEnterExitCrossView()->IsOpen());
    st.run();
    EXPECT_EQ(!king().GetEnterExitCrossView()->IsOpen(), st.closes);
  }
}

TEST_F(KingBattleHud, TheExitButtonShowsInTheArenaAndItsOkLeavesOnlyTheArena) {
  ASSERT_NE(king().GetExitButton(), nullptr) << "made at the first HUD layout";
  EXPECT_FALSE(ExitShown());
  const Size screen = MainuiScreenSize();
  EXPECT_FLOAT_EQ(king().GetExitButton()->getPositionX(), screen.width - 60);
  EXPECT_FLOAT_EQ(king().GetExitButton()->getPositionY(), screen.height - 140);
  EXPECT_EQ(king().GetExitButton()->getParent(), Effects());
  EXPECT_EQ(dynamic_cast<Button*>(king().GetExitButton())->getTitleText(), Language::Instance->Text("Fuben", "ExitFuben"));
  struct Case {
    int scene;
    bool shown;
    size_t exit_requests;
  } cases[] = {{kArena, true, 1}, {1500, true, 0}, {kHome, false, 0}, {kBattlefield, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    LoadScene(c.scene);
    EXPECT_EQ(ExitShown(), c.shown);
    if (!c.shown) continue;
    Pass(CrossKingBattleLoadingView::kLoadingSeconds + 0.5);  // the modal entrance is over
    sink().ClearSent();
    TapNode(king().GetExitButton());
    RunFrames(3);
    Alert* alert = king().GetExitAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->IsOpen());
    EXPECT_EQ(alert->GetLableString(), Language::Instance->TextAt({"CrossKingBattle", "ExitFuBenTips", int64_t{1}}));
    TapNode(alert->GetWidget("btn_alert_ok"));
    RunFrames(3);
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), c.exit_requests);
    if (c.exit_requests) {
      EXPECT_EQ(sent[0].opType, CrossKingBattleReqType::REQ_EXIT_SCENE);
      EXPECT_EQ(sent[0].index, 0);
    }
  }
}

TEST_F(KingBattleHud, TheBattlefieldExitButtonFollowsTheSceneAndTheStateFollowsTheMessage) {
  Node* exit = king().GetExitBattlefieldButton();
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(exit->isVisible());
  BattlefieldInfo(1);
  LoadScene(kBattlefield);
  EXPECT_TRUE(exit->isVisible());
  sink().ClearSent();
  TapNode(exit);
  RunFrames(2);
  const auto sent = sink().Sent<CSBattlefieldReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opType, 2);
  // Left the battlefield scene: the button goes, the state stays until the server says otherwise.
  LoadScene(kHome);
  EXPECT_FALSE(exit->isVisible());
  EXPECT_TRUE(king().IsInBattlefieldScene());
  BattlefieldInfo(0);
  EXPECT_FALSE(king().IsInBattlefieldScene());
}

TEST_F(KingBattleHud, TheArenaIconLabelFollowsTheBattlefieldActivity) {
  MainUiIcon* icon = ctrl().GetUiIcon("165");
  if (!icon) {
    // Without the icon laid out the state is still stored.
    Inject(SCBattlefieldActState{1});
    EXPECT_EQ(data().GetBattlefieldActState(), 1);
    GTEST_SKIP() << "the arena icon is not laid out in this HUD";
  }
  Inject(SCBattlefieldActState{1});
  ASSERT_NE(icon->GetTimeStr(), nullptr);
  EXPECT_EQ(icon->GetTimeStr()->getString(), Language::Instance->Text("Fuben", "IsOpen"));
  EXPECT_FLOAT_EQ(icon->GetTimeStr()->getFontSize(), 16);
  Inject(SCBattlefieldActState{0});
  EXPECT_EQ(icon->GetTimeStr()->getString(), "");
}

TEST_F(KingBattleHud, TheRivalOfflineCountdown) {
  LoadScene(kArena);
  const int64_t now = static_cast<int64_t>(ServerMini());
  // 30 s ahead: counts down each second and hides at 0.
  Inject(SCCrossKingBattleOfflineTime{now + 30});
  Node* panel = king().GetOffLinePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getParent(), Effects());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(king().GetOffLineLabel()->getString(), "") << "empty until the first tick";
  Pass(1.05);
  EXPECT_EQ(king().GetOffLineLabel()->getString(),
            Language::Instance->Format("CrossKingBattle", "OffLineTime", TimeUtil::FormatSecond2MS(28)));
  RoleHeadCell* portrait = view().GetHeadbar()->OtherRoleCell();
  ASSERT_NE(portrait, nullptr);
  portrait->SetGrey(true);
  Pass(29);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(king().IsOffLineTimerRunning());
  EXPECT_FALSE(portrait->IsGrey()) << "stopping gives the rival's portrait its colour back";

  // 0 or a time already past hides at the first tick.
  for (int64_t t : {int64_t{0}, now - 10}) {
    Inject(SCCrossKingBattleOfflineTime{t});
    EXPECT_TRUE(king().IsOffLineTimerRunning());
    Pass(1.05);
    EXPECT_FALSE(panel->isVisible()) << t;
    EXPECT_FALSE(king().IsOffLineTimerRunning()) << t;
  }
  // Outside the arena the message stops and hides it; leaving the arena stops it too.
  Inject(SCCrossKingBattleOfflineTime{now + 300});
  EXPECT_TRUE(king().IsOffLineTimerRunning());
  LoadScene(kHome);
  EXPECT_FALSE(king().IsOffLineTimerRunning());
  EXPECT_FALSE(panel->isVisible());
  Inject(SCCrossKingBattleOfflineTime{now + 300});
  EXPECT_FALSE(king().IsOffLineTimerRunning());
  EXPECT_FALSE(panel->isVisible());
  Inject(SCCrossKingBattleOfflineTime{});
  EXPECT_EQ(data().GetRivalOffLineTime(), now + 300) << "no time: nothing changes";

  // A time that came before the arena's scene entered counts down once it has; the next match
  // does not find the last one's.
  LoadScene(kArena);
  EXPECT_TRUE(king().IsOffLineTimerRunning());
  EXPECT_TRUE(panel->isVisible());
  LoadScene(kHome);
  EXPECT_EQ(data().GetRivalOffLineTime(), 0);
  LoadScene(kArena);
  EXPECT_FALSE(king().IsOffLineTimerRunning());
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(KingBattleHud, ATeardownLeavesNothingAndARebuiltControllerMakesOneOfEach) {
  DropKing();
  const size_t attr_callbacks = RoleData::Instance->AttrCallbackCount();
  RebuildKing();
  LoadScene(kArena);
  Inject(SCCrossKingBattleOfflineTime{static_cast<int64_t>(ServerMini()) + 60});
  ASSERT_EQ(Ours(), (std::vector<int>{1, 1, 1}));
  ASSERT_TRUE(king().IsOffLineTimerRunning());
  DropKing();
  RunFrames(2);
  EXPECT_EQ(Ours(), (std::vector<int>{0, 0, 0})) << "the exit buttons and the offline panel go";
  EXPECT_EQ(RoleData::Instance->AttrCallbackCount(), attr_callbacks);
  SetJunLingUpgradable(true);
  EXPECT_EQ(reminds().DoRemind(RemindName::CrossKingMilitaryView), 0) << "its counters are unregistered";
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::CrossKingBattleLoading), nullptr);
  Inject(SCCrossKingBattleOfflineTime{static_cast<int64_t>(ServerMini()) + 60});  // nobody handles it
  LoadScene(kHome);
  Pass(2);
  RebuildKing();
  LoadScene(kArena);
  EXPECT_EQ(Ours(), (std::vector<int>{1, 1, 0})) << "one exit button, one battlefield button";
  EXPECT_TRUE(ExitShown());
}

TEST_F(KingBattleHud, AFloodOfMessagesInOneFrameMakesOneTimerAndTheLastDecides) {
  LoadScene(kArena);
  const int64_t now = static_cast<int64_t>(ServerMini());
  Inject(SCCrossKingBattleOfflineTime{now + 500});
  ASSERT_EQ(Ours(), (std::vector<int>{1, 1, 1}));
  for (int i = 0; i < 300; ++i) {
    SCBattlefieldActInfo info;
    info.nCrossServerState = i % 4;
    sink().Inject(info);
    sink().Inject(SCCrossKingBattleOfflineTime{now + i});
  }
  SCBattlefieldActInfo last;
  last.nCrossServerState = 1;
  sink().Inject(last);
  RunFrames(2);
  EXPECT_EQ(data().GetCrossServerState(), 1);
  EXPECT_EQ(data().GetRivalOffLineTime(), now + 299);
  EXPECT_TRUE(king().IsOffLineTimerRunning());
  EXPECT_EQ(Ours(), (std::vector<int>{1, 1, 1})) << "no second panel or button";
  EXPECT_TRUE(king().IsKingBattleLayout()) << "in the arena the arena column holds";
  EXPECT_FALSE(king().IsBattlefieldLayout());

  // A body that does not decode is dropped by the message layer; the model keeps its state.
  sink().InjectBytes(std::string("\x00\x00\x00\x05\x36\xec\xff\xff\xff", 9));
  RunFrames(2);
  EXPECT_EQ(data().GetCrossServerState(), 1);
}

// What each HUD operation the arena's columns use does to its part, one row per operation.
TEST_F(KingBattleHud, TheHudOperationsTheColumnsUse) {
  struct Row {
    const char* what;
    std::function<void(bool)> set;
    std::function<bool()> shown;
  };
  const Row rows[] = {
      {"SetFubenShieldVisibleThree: the chat bar's control button", [&](bool v) { ctrl().SetFubenShieldVisibleThree(v); },
       [&] { return chat().GetControlButton()->isVisible(); }},
      {"SetMapLayoutVisble: the icon bar's top-right strip", [&](bool v) { ctrl().SetMapLayoutVisble(v); },
       [&] { return icons().top3_layout()->isVisible(); }},
      {"SetOtherIconVisible: the daily-activity and must-buy icons", [&](bool v) { icons().SetOtherIconVisible(v); },
       [&] { return icons().GetLivenessIcon()->IsVisible() && icons().GetDailyActivityIcon()->IsVisible(); }},
      {"HideTipIcon / ShowTipIcon: the chat bar's tip layer", [&](bool v) { v ? chat().ShowTipIcon() : chat().HideTipIcon(); },
       [&] { return chat().tip_layer()->isVisible(); }},
      {"GetTopRightLayout: the small parts' corner", [&](bool v) { view().GetSmallparts()->GetTopRightLayout()->setVisible(v); },
       [&] { return view().GetSmallparts()->GetTopRightLayout()->isVisible(); }},
      {"GetMainuiTaskSyLayout: the task tracker", [&](bool v) { view().GetTask()->GetMainuiTaskSyLayout()->setVisible(v); },
       [&] { return view().GetTask()->GetMainuiTaskSyLayout()->isVisible(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.set(false);
    EXPECT_FALSE(r.shown());
    r.set(true);
    EXPECT_TRUE(r.shown());
  }
  // The chat bar's root: one getter stops what runs on it, the other does not.
  AnimateChat();
  chat().GetNeedAnimUiLayoutNotStopAnim();
  EXPECT_EQ(ChatActions(), 1u);
  chat().GetNeedAnimUiLayout();
  EXPECT_EQ(ChatActions(), 0u);
  // The icon of row "165" and its time text; no icon for an unknown row.
  EXPECT_EQ(ctrl().GetUiIcon("no such row"), nullptr);
  MainUiIcon* icon = ctrl().GetUiIcon("165");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetTimeStr(), nullptr) << "no label before the first text";
  icon->SetTimeTxt("x", 30, -12, Color3B{1, 2, 3});
  ASSERT_NE(icon->GetTimeStr(), nullptr);
  EXPECT_FLOAT_EQ(icon->GetTimeStr()->getPositionX(), 30);
  // The target head's portrait, which the countdown's end puts back in colour.
  RoleHeadCell* head = view().GetHeadbar()->OtherRoleCell();
  ASSERT_NE(head, nullptr);
  head->SetGrey(true);
  EXPECT_TRUE(head->IsGrey());
  // NetStateChanged (0): the disconnect event with the ordinary reason.
  std::vector<int> reasons;
  ScopedEvent dropped(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [&](int r) { reasons.push_back(r); }));
  ctrl().NetStateChanged(1);
  ctrl().NetStateChanged(0);
  EXPECT_EQ(reasons, std::vector<int>{GameNet::DISCONNECT_REASON_NORMAL});
}

// The thirteen windows: each registered one under its name, the layout rows they read.
TEST_F(KingBattleHud, TheArenasWindowsAreRegisteredWithTheirLayouts) {
  for (const char* name : {ViewName::CrossKingBattle, ViewName::CrossKingBattleLoading, ViewName::CrossKingBattleRanking,
                           ViewName::CrossKingBattleBaoXiang, ViewName::CrossKingBattleCountDown, ViewName::CrossKingBattleResult,
                           ViewName::CrossKingBattleEnterExitCross, ViewName::CrossKingBattleTop, ViewName::CrossKingBattleHistory,
                           ViewName::CreatorResultView}) {
    SCOPED_TRACE(name);
    ASSERT_NE(ViewManager::Instance->GetView(name), nullptr);
    ViewManager::Instance->Open(name);
    RunFrames(3);
    // The count-down ends at once until its count comes; the others stay open.
    EXPECT_EQ(IsOpen(name), std::string(name) != ViewName::CrossKingBattleCountDown);
    ViewManager::Instance->Close(name);
    RunFrames(1);
  }
  LayoutTablePtr layouts = UiLayoutTables::Get(king_battle_view::kLayout);
  ASSERT_TRUE(layouts);
  EXPECT_EQ(layouts->records.size(), 14u) << "a root for every index the windows name";
  EXPECT_FALSE(LogHas("LoadUiConfig fail"));
}

}  // namespace
