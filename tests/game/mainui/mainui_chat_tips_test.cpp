// The invitation tips of the chat bar: one icon per kind, its badge and effect, the row layout,
// the fly-in kinds, the reminder-group popup behind its gate, and clicks on a cross server.
#include <gtest/gtest.h>

#include "chat_bar_host.h"
#include "config/tables/mainui_icon_table.h"
#include "game/login/login_controller.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/list_view.h"

namespace {

namespace T = MAINUI_TIP_TYPE;

// Every test starts with the HUD already built. The destructor clears the global cross-server flag
// even when an assertion ends a test early, so the flag cannot leak into the next test.
class ChatTips : public ChatBarHost {
 protected:
  ChatTips() { BuildHud(); }
  ~ChatTips() override { IS_ON_CROSSSERVER = false; }
  // An empty `effect` leaves the choice to the controller, while 0 asks for no effect. A count of
  // 0 takes the tip away, so one helper both shows and removes.
  MainUiIcon* Tip(int type, int count, MainuiChat::TipCallback cb = {}, std::optional<int> effect = std::nullopt) {
    return ctrl().InvateTip(type, count, std::move(cb), {}, effect);
  }
  // The icon is dereferenced unchecked, so the kind must have been shown before its position is
  // asked for.
  float X(int type) { return bar().GetTipIcon(type)->GetPosition().x; }
};

TEST_F(ChatTips, OneIconPerKindWithItsBadge) {
  MainUiIcon* first = Tip(T::MAIL, 3);
  ASSERT_NE(first, nullptr);
  // The second count replaces the first: 3 then 5 reads "5", not "8", and the icon is the same
  // object.
  EXPECT_EQ(Tip(T::MAIL, 5), first);
  EXPECT_EQ(bar().GetTipIconList(T::MAIL).size(), 1u);
  EXPECT_EQ(Badge(first), "5");
  // Zero hides the icon but keeps it alive; the loop below expects the same pointer back.
  Tip(T::MAIL, 0);
  EXPECT_FALSE(first->IsVisible());
  // A single invitation needs no number, so 1 gives an empty badge; 2 is the first count shown,
  // and 150 is capped at 99.
  struct Case {
    int count;
    std::string badge;
  } cases[] = {{1, ""}, {2, "2"}, {150, "99"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Tip(T::MAIL, c.count), first);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(Badge(first), c.badge) << c.count;
  }
  // A kind outside MAINUI_TIP_TYPE is refused.
  EXPECT_EQ(Tip(99, 1), nullptr);
  EXPECT_EQ(Tip(T::ANNEX_PRO, 5) != nullptr, true);
  EXPECT_EQ(Badge(bar().GetTipIcon(T::ANNEX_PRO)), "") << "the annex tip never shows a count";
}

TEST_F(ChatTips, TheEffectIsTheDefaultOrNone) {
  // Despite its name, IsShowIconEffect returns a pointer: null means that no effect is attached.
  EXPECT_NE(Tip(T::MAIL, 1)->IsShowIconEffect(), nullptr);
  EXPECT_EQ(Tip(T::TEAM, 1, {}, 0)->IsShowIconEffect(), nullptr);
}

TEST_F(ChatTips, ARemovedKindComesBackInItsPlace) {
  // The kinds are added as 4, 12, 8, which is not numeric order, so the row can be told apart from
  // one sorted by number.
  Tip(4, 1);
  Tip(12, 1);
  Tip(8, 1);
  // Hiding 12 closes its gap: 8 moves from the third slot to the second.
  Tip(12, 0);
  EXPECT_EQ(X(4), MainuiChat::kTipLeft);
  EXPECT_EQ(X(8), MainuiChat::kTipLeft + MainuiChat::kTipGap);
  // The returning 12 takes the second slot again and pushes 8 back to the third, rather than
  // joining at the end.
  Tip(12, 1);
  EXPECT_EQ(X(12), MainuiChat::kTipLeft + MainuiChat::kTipGap);
  EXPECT_EQ(X(8), MainuiChat::kTipLeft + 2 * MainuiChat::kTipGap);
}

TEST_F(ChatTips, SevenTipsRunPastTheRow) {
  const int kinds[] = {T::TEAM, T::SOCIETY, T::EXCHANGE, T::MAIL, T::EXPBALL, T::GUILD_LEAGUE, T::GUILD_APPLY};
  for (int k : kinds) Tip(k, 1);
  // The fifth tip still starts inside the bar's width and the sixth starts beyond it. The row
  // neither wraps nor squeezes its icons together.
  EXPECT_LT(X(T::EXPBALL), MainuiChat::ChatTopInfo.size.width);
  EXPECT_GT(X(T::GUILD_LEAGUE), MainuiChat::ChatTopInfo.size.width);
  EXPECT_GT(X(T::GUILD_APPLY), X(T::GUILD_LEAGUE));
}

TEST_F(ChatTips, TheGodPacketFliesInAgainAfterARemoval) {
  MainUiIcon* icon = Tip(T::GODPACKET, 1);
  // The flight has only begun here, so the icon must not yet be at its resting x; 1.5 seconds are
  // enough for it to land.
  EXPECT_NE(icon->GetPosition().x, MainuiChat::kGodPacketFlyX);
  Advance(1.5);
  EXPECT_EQ(icon->GetPosition(), (Vec2{MainuiChat::kGodPacketFlyX, 10}));
  // A second announcement while it shows only changes the count.
  Tip(T::GODPACKET, 4);
  // One frame gives a wrongly restarted flight the chance to move the icon before its position is
  // compared.
  RunFrames(1);
  EXPECT_EQ(icon->GetPosition(), (Vec2{MainuiChat::kGodPacketFlyX, 10}));
  EXPECT_EQ(Badge(icon), "4");
  // Only going through zero starts a new flight; the change from 1 to 4 above left the icon at
  // rest.
  Tip(T::GODPACKET, 0);
  Tip(T::GODPACKET, 1);
  RunFrames(1);
  EXPECT_NE(icon->GetPosition().x, MainuiChat::kGodPacketFlyX);
  Advance(1.5);
  EXPECT_EQ(icon->GetPosition(), (Vec2{MainuiChat::kGodPacketFlyX, 10}));
}

TEST_F(ChatTips, ACrossServerTouchOnlyShowsTheNotice) {
  int clicks = 0;
  MainUiIcon* icon = Tip(T::MAIL, 1, [&](MainUiIcon*) { ++clicks; });
  // The flag is set after the tip was made, so it has to be read at the moment of the touch.
  IS_ON_CROSSSERVER = true;
  bar().ClickTipIconHandler(icon);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Noticed(Language::Instance->Text("Common", "OnCrossServerTip")));
  IS_ON_CROSSSERVER = false;
  // The blocked touch did not use up the callback: the same icon works once the flag is cleared.
  bar().ClickTipIconHandler(icon);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ChatTips, TheCrossHopHidesTheTipLayerAndTheSimpleModeKeepsItsChoice) {
  ASSERT_TRUE(LoginCrossCtrl::hud.SetTipsUiVisible);
  LoginCrossCtrl::hud.SetTipsUiVisible(false);
  EXPECT_FALSE(bar().tip_layer()->isVisible());
  // SimplifyMode records the layer's visibility before hiding it, and ResetShowState restores that
  // record. Hidden before therefore means hidden after, and the second round shows the same for a
  // visible layer.
  bar().SimplifyMode(true);
  bar().ResetShowState();
  EXPECT_FALSE(bar().tip_layer()->isVisible()) << "the recorded state is the hidden one";
  LoginCrossCtrl::hud.SetTipsUiVisible(true);
  bar().SimplifyMode(true);
  EXPECT_FALSE(bar().tip_layer()->isVisible());
  bar().ResetShowState();
  EXPECT_TRUE(bar().tip_layer()->isVisible());
  DropHud();
  EXPECT_FALSE(LoginCrossCtrl::hud.SetTipsUiVisible) << "the hook goes with the chat bar";
}

class RemindGroupTip : public ChatTips {
 protected:
  // The icon table is copied before its RemindView rows are replaced, so the other tables keep
  // their contents. BagFull and RoleUp share btn 1, while MailNew has btn 2 and a count of 0.
  RemindGroupTip() {
    auto cfg = data().IconConfig() ? std::make_shared<MainuiIconConfig>(*data().IconConfig())
                                     : std::make_shared<MainuiIconConfig>();
    cfg->RemindView = KeyedRows<std::string, RemindViewRow>(std::map<std::string, RemindViewRow>{
        {"BagFull", {1, "背包", ViewName::Role, 2}}, {"RoleUp", {1, "角色", ViewName::Role, 1}},
        {"MailNew", {2, "邮件", ViewName::Chat, 1}}});
    data().SetIconConfig(cfg);
    Config.betterGo = {0, 60};
    reminds().SetRemindGroup("ViewTips", {"BagFull", "RoleUp", "MailNew"});
    for (const char* name : {"BagFull", "RoleUp"}) reminds().RegisterCheckRemind([](const std::string&) { return 1; }, name);
    reminds().RegisterCheckRemind([](const std::string&) { return 0; }, "MailNew");
  }
  // The single checks run first because the group's figure handed to the bar depends on them.
  void Recount() {
    for (const char* name : {"BagFull", "RoleUp", "MailNew"}) reminds().DoRemind(name);
    bar().RemindChange("ViewTips", reminds().GetRemindGroup("ViewTips"));
  }
};

TEST_F(RemindGroupTip, NothingShowsBeforeTheGateThenOneButtonPerBtn) {
  // The reminders are already active at 59, so only the level gate holds the button back. Level 60
  // itself passes.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 59);
  Recount();
  EXPECT_EQ(bar().GetTipIcon(T::RemindView), nullptr);
  EXPECT_FALSE(bar().IsCanShowViewTips());
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  Recount();
  MainUiIcon* icon = bar().GetTipIcon(T::RemindView);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->IsVisible());
  EXPECT_EQ(icon->GetPosition(), (Vec2{MainuiChat::kTipLeft, MainuiChat::kRemindTipY}));
  // Two touches open and close the popup; its one button stands for both views of btn 1.
  EXPECT_FALSE(bar().IsTipGroupShown());
  bar().ClickTipIconHandler(icon);
  EXPECT_TRUE(bar().IsTipGroupShown());
  // Three views are registered, but MailNew counts 0 and adds no button for btn 2.
  EXPECT_EQ(bar().GetTipGroupButtons().size(), 1u);
  bar().ClickTipIconHandler(icon);
  EXPECT_FALSE(bar().IsTipGroupShown());
  // A popup button opens its view and closes the popup. The popup opens upward over the place
  // of the task tracker, whose list would take the touch: the tracker is left empty here.
  if (MainuiTask* task = MainuiCtrl::Instance->GetView()->GetTask())
    if (ListView* list = task->GetTaskListView()) list->GetView()->setVisible(false);
  HudTestWindow* role = AddWindow(ViewName::Role);
  bar().ClickTipIconHandler(icon);
  Node* button = bar().GetTipGroupButtons().front();
  // This is a tap on the node rather than a direct handler call, so whatever lies over the button
  // matters.
  TapNode(button);
  RunFrames(2);
  EXPECT_FALSE(role->opened_tabs.empty());
  EXPECT_FALSE(bar().IsTipGroupShown());
}

}  // namespace
