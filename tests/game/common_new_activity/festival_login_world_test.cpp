// The login, online, consecutive recharge, baby achievement and buy-gift pages on the devserver
// with the festival_login_cards scenario: host view 16 opens from its HUD icon, its online tab's
// clock counts on with the client's clock, a record past a target enables its row and the claim's
// answer shows the mark; host view 4's consecutive recharge gets its tiers as inner tabs from the
// whole-view answer and claims (tier, day); host view 25's unfinished adventure task asks for the
// baby window and sends nothing; host view 21's first card is bought and shows the bought mark.
#include <gtest/gtest.h>

#include <string>

#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_login_pages.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace login_world_test {

MainUiIcon* LoginIconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string LoginShown(const Node* n) {
  std::string s;
  if (auto* rich = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

std::string ClockText(int64_t seconds) {
  return "今日在线：" + std::to_string(seconds / 3600 % 24) + "时" + std::to_string(seconds / 60 % 60) + "分" +
         std::to_string(seconds % 60) + "秒";
}

class FestivalLoginWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  // Opens host view `view`, which the scenario's State opened, from its HUD icon.
  CommonNewActivityView* OpenFromHud(const char* view) {
    if (!RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(view); })) return nullptr;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return LoginIconOf(view) != nullptr; })) return nullptr;
    Tap(LoginIconOf(view)->GetView()->TextureLayout());
    CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
    if (!RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); })) return nullptr;
    return window;
  }
  template <class Page>
  Page* ShowTab(CommonNewActivityView& window, const char* view, int tab) {
    Tap(window.GetTabbar()->GetToggleOfTab(tab)->view.get());
    Page* page = nullptr;
    RunUntil([&] {
      page = window.GetTabIndex() == tab ? dynamic_cast<Page*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord();
    });
    return page;
  }
  bool Close(CommonNewActivityView* window, const char* view) {
    ViewManager::Instance->Close(view);
    return RunUntil([&] { return !window->IsOpen(); });
  }
};

TEST_F(FestivalLoginWorld, OnlineClockClaimsTiersTasksAndCardsFromTheHud) {
  const std::string account = "flogin1";
  ASSERT_TRUE(EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_login_cards")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  // Host view 16: the online time at tab 2 (server type 2), 290 s delivered.
  const char* v16 = ViewName::CommonNewActivityView16;
  CommonNewActivityView* window = OpenFromHud(v16);
  ASSERT_NE(window, nullptr) << failure();
  auto* online = ShowTab<OnlineAwardRender>(*window, v16, 2);
  ASSERT_NE(online, nullptr);
  ListView* rows = online->GetList();
  ASSERT_TRUE(RunUntil([&] { return rows->GetCount() == 4 && rows->GetItemAt(4); }));
  Node* line = online->GetParentNodeTree()->at("rich_total_num").get();
  const int64_t start = online->OnlineSeconds();
  EXPECT_GE(start, 290);
  // The clock counts on with the client's clock, written by the host's tick.
  Advance(15);
  EXPECT_GE(online->OnlineSeconds(), start + 15);
  ASSERT_TRUE(RunUntil([&] { return LoginShown(line) == ClockText(online->OnlineSeconds()); }));
  auto* first = dynamic_cast<CommonOnlineAwardRender*>(rows->GetItemAt(1));
  ASSERT_NE(first, nullptr);
  Button* get = dynamic_cast<Button*>(first->node_t_list.at("btn_getReward").get());
  EXPECT_FALSE(get->isEnabled()) << "the row waits for a record past its target";

  // An Info of 310 s enables the 300 s row; a tap claims its position; the answer shows the mark.
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Control("/dev/send?account=" + account + "&msg=SCDragonTreasureInfo&fields=" +
                    HttpClient::UrlEncode(nlohmann::json{{"nType", 2},
                                                         {"tData", {{"2", {{"kind", "OnlineAward"},
                                                                           {"fields", {{"nOnLineTime", 310},
                                                                                       {"tOnlineFlags", {0, 0, 0, 0}}}}}}}}}
                                              .dump())),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return get->isEnabled() && first->GetView()->isVisible(); }));
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(2));
  Tap(get);
  ASSERT_TRUE(RunUntil([&] { return Sent("CSDragonTreasureReq", 2, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return first->node_t_list.at("img_reward_state")->isVisible(); }));
  EXPECT_FALSE(get->isVisible());
  ASSERT_TRUE(Close(window, v16));

  // Host view 4: the consecutive recharge at tab 3 (server type 3) with its two tiers as tabs;
  // day 2 of tier 1 stands first (day 1 is claimed) and claims (1, 2).
  const char* v4 = ViewName::CommonNewActivityView4;
  window = OpenFromHud(v4);
  ASSERT_NE(window, nullptr) << failure();
  auto* tiers = ShowTab<ContinueChargeRender>(*window, v4, 3);
  ASSERT_NE(tiers, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tiers->GetTabs().Count() == 2; }));
  ListView* days = tiers->GetList();
  ASSERT_TRUE(RunUntil([&] { return days->GetCount() == 7 && days->GetItemAt(1) && days->GetItemAt(1)->GetView()->isVisible(); }));
  auto* day2 = dynamic_cast<ContinueChargeDayRender*>(days->GetItemAt(1));
  ASSERT_NE(day2, nullptr);
  ASSERT_EQ(day2->GetData().AsObject<ConsumeDayItem>()->index, 2);
  Tap(day2->node_t_list.at("btn_draw").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSNationalDayReq", 3, 1, 2); }));
  ASSERT_TRUE(Close(window, v4));

  // Host view 25: the baby achievement at tab 5 (server type 5); the unfinished adventure task
  // asks for the baby window at its adventure tab and sends nothing.
  const char* v25 = ViewName::CommonNewActivityView25;
  window = OpenFromHud(v25);
  ASSERT_NE(window, nullptr) << failure();
  auto* baby = ShowTab<ContinueChargeRender>(*window, v25, 5);
  ASSERT_NE(baby, nullptr);
  ASSERT_TRUE(RunUntil([&] { return baby->GetTabs().Count() == 2; }));
  ListView* tasks = baby->GetList();
  ASSERT_TRUE(RunUntil([&] { return tasks->GetCount() == 3 && tasks->GetItemAt(1) && tasks->GetItemAt(1)->GetView()->isVisible(); }));
  auto* unfinished = dynamic_cast<ContinueChargeDayRender*>(tasks->GetItemAt(1));
  ASSERT_NE(unfinished, nullptr);
  ASSERT_EQ(unfinished->GetData().AsObject<ConsumeDayItem>()->flag, GameEnum::SERVER_UNRECEIVED);
  ASSERT_TRUE(Sync());
  const size_t sent = Received("CSActivityView25Req").size();
  Tap(unfinished->node_t_list.at("btn_draw").get());
  ASSERT_TRUE(RunUntil([&] { return LogHas("ViewManager:Open view not registered: RaiseBabyView"); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSActivityView25Req").size(), sent) << "the window road sends nothing";
  ASSERT_TRUE(Close(window, v25));

  // Host view 21: the recharge buy-gift at tab 2 (server type 2); the first card is bought and
  // the answer shows its bought-out mark.
  const char* v21 = ViewName::CommonNewActivityView21;
  window = OpenFromHud(v21);
  ASSERT_NE(window, nullptr) << failure();
  auto* gifts = ShowTab<TotalRechargeBuyGiftRender>(*window, v21, 2);
  ASSERT_NE(gifts, nullptr);
  ListView* cards = gifts->GetList();
  ASSERT_TRUE(RunUntil([&] { return cards->GetCount() == 3 && cards->GetItemAt(1); }));
  auto* card = dynamic_cast<TotalRechargeBuyGiftItemRender*>(cards->GetItemAt(1));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(RunUntil([&] { return card->node_t_list.at("btn_draw_btn")->isVisible() && card->GetView()->isVisible(); }));
  Tap(card->node_t_list.at("btn_draw_btn").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSSlmbActReq", 2, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return card->node_t_list.at("img_draw")->isVisible(); }));
  EXPECT_FALSE(card->node_t_list.at("btn_draw_btn")->isVisible());
}

}  // namespace login_world_test
