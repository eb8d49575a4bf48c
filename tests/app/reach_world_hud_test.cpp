// Windows a player reaches from nodes that the HUD's guide lookup does not name, every step a tap:
// the VIP boss window from the head bar's free-VIP card, the legend road from the icon bar's
// entry, the feature preview list from its panel, the daily window from the daily-activity icon;
// the demon-boss entry and the award popups from the expedition window's tabs; the offer window
// from the link of the bounty panel, which a changed bounty opens, once a group's bosses are all
// killed, and the gift window from the offer window's purchase button. The before-companion
// window comes up by itself when task 11 is handed in. The equipment guide and the experience
// level popup come from buttons of the trial and daily windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/achieve/liveness/liveness_view.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/lilian/lilian_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/vip_free/vip_free_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/task_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "reach_world_host.h"

namespace {

MainuiView& Hud() { return *MainuiCtrl::Instance->GetView(); }
Node* IconNode(MainUiIcon* icon) { return icon && icon->GetView() ? icon->GetView()->TextureLayout() : nullptr; }
Node* Button(const char* view, const char* name) {
  auto* w = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(view));
  return w && w->IsOpen() && w->IsLoaded() ? w->GetWidget(name) : nullptr;
}

// The HUD nodes the windows come from, each shown to a new role or from the level set first.
TEST_F(ReachWorld, WindowsComeFromTheirHudNodes) {
  ASSERT_TRUE(EnterWorld({.account = "reach_hud_nodes"})) << failure();
  SettleNewRole();
  // Between activities: no reminder comes up over the HUD.
  ASSERT_TRUE(SetServerClock(9 * 3600));
  RaiseLevel(45);
  struct Way {
    const char* view;
    std::function<Node*()> node;
  };
  const Way ways[] = {
      {ViewName::VipFree, [] { return Hud().GetHeadbar()->VipCard(); }},
      {ViewName::LegendRoad, [] { return Hud().GetIconbar()->GetLegendRoadEntry(); }},
      {ViewName::FuncOpenPreList, [] { return Hud().GetIconbar()->GetFreePanel(); }},
      {ViewName::Liveness, [] {
         MainUiIcon* daily = Hud().GetIconbar()->GetDailyActivityIcon();
         return IconNode(daily && daily->IsVisible() ? daily : Hud().GetIconbar()->GetLivenessIcon());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.view);
    ViewManager::Instance->CloseAllView();
    Node* node = nullptr;
    ASSERT_TRUE(RunUntil([&] { return ShownOnStage(node = way.node()); })) << "the HUD shows it";
    TapHud(*this, node);
    ASSERT_TRUE(RunUntil([&] { return Open(way.view); })) << OpenViews();
  }
}

// A bounty whose first group has every boss killed opens the panel with its link to the offer
// window in place of the boss rows; the offer window's purchase button leads to the gift window,
// open while the gift is.
TEST_F(ReachWorld, TheOfferAndGiftWindowsComeFromTheBountyPanel) {
  ASSERT_TRUE(EnterWorld({.account = "reach_bounty"})) << failure();
  SettleNewRole();
  ASSERT_TRUE(RunUntil([] { return BossOfferData::Instance && !BossOfferData::Instance->GetBossRewardList().empty(); }));
  nlohmann::json list = nlohmann::json::array();
  for (const MsgBossRewardPage& page : BossOfferData::Instance->GetBossRewardList()) {
    nlohmann::json bosses = nlohmann::json::array();
    for (const MsgBossRewardState& b : page.boss_states) bosses.push_back({{"boss_id", b.boss_id}, {"killed", list.empty() ? 1 : 0}});
    list.push_back({{"boss_states", bosses}, {"award_flag", 0}});
  }
  ViewManager::Instance->CloseAllView();
  ASSERT_TRUE(SendMsg("SCGetBossRewardResponse", {{"boss_reward_list", list}, {"finish_count", 0}}));
  ASSERT_TRUE(RunUntil([] { return BossOfferData::Instance->GetCurrentGroup().first.empty(); }));
  PrimordialGiftCtrl::Instance->icon_open = true;  // the gift's own state, which nothing sends yet

  ASSERT_TRUE(RunUntil([] { return Open(ViewName::BossBountyView); })) << "the changed bounty opens its panel";
  ASSERT_TRUE(RunUntil([] { Node* link = Button(ViewName::BossBountyView, "layout_get_reward"); return link && ShownOnStage(link); }));
  Tap(Button(ViewName::BossBountyView, "layout_get_reward"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::BossOffer); })) << OpenViews();
  ASSERT_TRUE(RunUntil([] { Node* buy = Button(ViewName::BossOffer, "btn_buy"); return buy && ShownOnStage(buy); }));
  Tap(Button(ViewName::BossOffer, "btn_buy"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::PrimordialGiftView); })) << OpenViews();
  PrimordialGiftCtrl::Instance->icon_open = false;
}

// The expedition window's activity tab (on the demon boss, its first sub-tab) and storm-city tab:
// the go button to the demon-boss entry window, the award icons to the award popups.
TEST_F(ReachWorld, TheDemonBossEntryAndAwardPopupsComeFromTheExpeditionTabs) {
  ASSERT_TRUE(EnterWorld({.account = "reach_expedition"})) << failure();
  SettleNewRole();
  struct Way {
    int tab;
    const char* button;
    const char* view;
  };
  const Way ways[] = {{TabIndex::crossexpedition_activity, "btn_ca_go", ViewName::CrossKillBossEnterView},
                      {TabIndex::crossexpedition_activity, "btn_ca_week_award", ViewName::CrossActivityPopUpView},
                      {TabIndex::crossexpedition_stormcity, "btn_sc_reward", ViewName::CrossActivityPopUpView2}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.button);
    ViewManager::Instance->CloseAllView();
    ASSERT_TRUE(TapHudWayTo(*this, ViewName::CrossExpeditionView));
    CrossExpeditionView& v = *CrossExpeditionCtrl::Instance->GetView();
    ASSERT_TRUE(RunUntil([&] { return v.IsLoaded() && v.GetTabToggle(way.tab) != nullptr; }));
    Tap(v.GetTabToggle(way.tab));
    ASSERT_TRUE(RunUntil([&] {
      Node* button = v.GetShowIndex() == way.tab && v.IsLoadedIndex(way.tab) ? v.GetWidget(way.button) : nullptr;
      return button && ShownOnStage(button);
    }));
    Tap(v.GetWidget(way.button));
    ASSERT_TRUE(RunUntil([&] { return Open(way.view); })) << OpenViews();
  }
}

// Handing in task 11 brings the before-companion window up by itself.
TEST_F(ReachWorld, HandingInTaskElevenBringsTheBeforeCompanionWindow) {
  ASSERT_TRUE(EnterWorld({.account = "reach_before_mar"})) << failure();
  SettleNewRole();
  auto task = [](int change_type) {
    return nlohmann::json{{"change_type", change_type},
                          {"task", {{"task_id", 11}, {"task_type", 1}, {"task_state", 0}, {"title", ""}, {"target", nlohmann::json::array()}}}};
  };
  ASSERT_TRUE(SendMsg("SCTaskChange", task(1)));
  ASSERT_TRUE(RunUntil([] { return TaskData::Instance->GetTaskByTaskId(11) != nullptr; }));
  EXPECT_FALSE(Open(ViewName::FuncOpenBeforeMar));
  ASSERT_TRUE(SendMsg("SCTaskChange", task(3)));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::FuncOpenBeforeMar); })) << OpenViews();
}

// Buttons of windows the HUD opens: the trial window's fight button, while the next layer asks
// for an equipment grade above the role's, brings the equipment guide instead of a fight; a
// level of the daily window's experience tab brings its level popup.
TEST_F(ReachWorld, TheEquipmentGuideAndTheExperienceLevelPopupComeFromTheirWindowsButtons) {
  ASSERT_TRUE(EnterWorld({.account = "reach_trial_guide"})) << failure();
  SettleNewRole();
  ASSERT_TRUE(SetServerClock(9 * 3600));
  RaiseLevel(30);
  // Two layers passed: the third asks for equipment grade 3.
  ASSERT_EQ(Control("/dev/lilian?account=" + account() + "&fields=" + HttpClient::UrlEncode(R"({"layers":2})")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LilianData::Instance->GetCurCheckIndex() == 2; }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LiLianView));
  ASSERT_TRUE(RunUntil([] { Node* fight = Button(ViewName::LiLianView, "btn_lilian_fight"); return fight && ShownOnStage(fight); }));
  Tap(Button(ViewName::LiLianView, "btn_lilian_fight"));
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::EquipGuide); })) << OpenViews();
  for (const auto& req : Received("CSReqLilian")) EXPECT_NE(req["fields"].value("type", 0), 1) << "no fight asked";

  ViewManager::Instance->CloseAllView();
  MainUiIcon* daily = Hud().GetIconbar()->GetDailyActivityIcon();
  TapHud(*this, IconNode(daily && daily->IsVisible() ? daily : Hud().GetIconbar()->GetLivenessIcon()));
  auto* liveness = dynamic_cast<LivenessView*>(ViewManager::Instance->GetView(ViewName::Liveness));
  ASSERT_TRUE(RunUntil([&] { return liveness->IsOpen() && liveness->GetTabToggle(TabIndex::experiment_view) != nullptr; }));
  Tap(liveness->GetTabToggle(TabIndex::experiment_view));
  Node* level = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    if (liveness->GetShowIndex() != TabIndex::experiment_view || !liveness->GetExpGrid()) return false;
    for (int i = 0; i < liveness->GetExpGrid()->GetCellCount() && !level; ++i) {
      BaseRender* cell = liveness->GetExpGrid()->GetCell(i);
      const int64_t* lv = cell ? cell->GetData().AsObject<int64_t>() : nullptr;
      if (lv && *lv > 0) level = cell->GetView();
    }
    return level != nullptr;
  }));
  Tap(level);
  ASSERT_TRUE(RunUntil([] { return Open(ViewName::ExperimentTipsView); })) << OpenViews();
}

}  // namespace
