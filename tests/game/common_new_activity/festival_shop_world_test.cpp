// The shop pages on the devserver with the festival_shops scenario, reached from the HUD icons as
// a player does. Host view 6's flash sale counts down to the server's next refresh on the manual
// clock, buys an offer and refreshes after its confirmation, each answer replacing the rows; host
// view 17's exchange takes its quantity from the stepper's taps and sends it; host view 1's
// discount packs move to their next stage and sell out; host view 27's daily pack shows day 2's
// next level and the next one after a purchase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_gift_pages.h"
#include "game/common_new_activity/festival_shop_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace shop_world_test {

MainUiIcon* ShopIconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string ShopPlain(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  std::string s;
  if (auto* rich = it == nodes.end() ? nullptr : dynamic_cast<const RichText*>(it->second.get()))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}
std::string ShopLabel(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  auto* l = it == nodes.end() ? nullptr : dynamic_cast<const Label*>(it->second.get());
  return l ? l->getString() : "<no label>";
}
bool ShopShown(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it != nodes.end() && it->second->isVisible();
}

class FestivalShopWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  // The host window of `view` opened from its HUD icon.
  CommonNewActivityView* OpenFromHud(const char* view) {
    if (!RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(view); })) return nullptr;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return ShopIconOf(view) != nullptr; })) return nullptr;
    Tap(ShopIconOf(view)->GetView()->TextureLayout());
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
  template <class Row>
  Row* RowAt(ListView* list, int k) {
    Row* row = nullptr;
    RunUntil([&] {
      row = list->GetCount() >= k ? dynamic_cast<Row*>(list->GetItemAt(k)) : nullptr;
      return row && row->HasData();
    });
    return row;
  }
  void Close(CommonNewActivityView* window, const char* view) {
    ViewManager::Instance->Close(view);
    EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
  }
};

TEST_F(FestivalShopWorld, FlashSaleCountsDownBuysAndRefreshesAndTheExchangeSendsItsQuantity) {
  ASSERT_TRUE(EnterWorld({.account = "fshop1", .scenario = test_paths::DevserverScenario("festival_shops")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  const char* v6 = ViewName::CommonNewActivityView6;
  CommonNewActivityView* window = OpenFromHud(v6);
  ASSERT_NE(window, nullptr) << failure();
  auto* sale = ShowTab<ShopDiscountRender>(*window, v6, 6);
  ASSERT_NE(sale, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return sale->GetGrid()->GetCount() == 4; }));
  EXPECT_EQ(ShopPlain(sale->GetNodeList(), "rich_limit_shop_cost"), "刷新花费：50元宝");

  // The server announces its next refresh in whole seconds, 65 and a part of one ahead of the
  // client's clock (whose second is part-way through).
  const int64_t next = static_cast<int64_t>(std::floor(TimeCtrl::GetServerMiniTime())) + 66;
  nlohmann::json flash = {{"kind", "ShopDiscount"},
                          {"fields", {{"tBuyData", {{"1", {{"nCount", 2}, {"nNum", 101}}}, {"2", {{"nCount", 0}, {"nNum", 102}}},
                                                    {"3", {{"nCount", 0}, {"nNum", 103}}}, {"4", {{"nCount", 0}, {"nNum", 104}}}}},
                                      {"nextTime", next}}}};
  const nlohmann::json fields = {{v6, {{"records", {{"5", flash}}}}}};
  ASSERT_EQ(Control("/dev/festival?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump())).substr(0, 2), "ok");
  ASSERT_TRUE(Await([&] { return sale->GetRecord() && sale->GetRecord()->nNextTime == next; }));
  sale->Update();
  EXPECT_EQ(ShopPlain(sale->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:01:05");
  Advance(10);
  sale->Update();
  EXPECT_EQ(ShopPlain(sale->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:00:55");

  // Offer 2 (limit 3, none bought): its buy sends (5, 2, 102); the answer shows one fewer left.
  auto* offer = RowAt<CommonLimitShopItemRender>(sale->GetGrid(), 2);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(ShopPlain(offer->node_t_list, "rich_left_count"), "剩余：3");
  Tap(offer->node_t_list.at("btn_limit_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSGoodGiftReq", 5, 2, 102); }));
  ASSERT_TRUE(RunUntil([&] {
    auto* row = dynamic_cast<CommonLimitShopItemRender*>(sale->GetGrid()->GetItemAt(2));
    return row && ShopPlain(row->node_t_list, "rich_left_count") == "剩余：2";
  }));

  // The refresh asks first; OK sends (5, 1, 1) and the answer's two offers replace the four.
  Tap(sale->GetNodeList().at("btn_refresh_limitshop").get());
  Alert* alert = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    alert = sale->GetConfirm().GetAlert();
    return alert && alert->IsOpen() && alert->GetWidget("btn_alert_ok");
  }));
  Tap(alert->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return Sent("CSGoodGiftReq", 5, 1, 1); }));
  ASSERT_TRUE(RunUntil([&] { return sale->GetGrid()->GetCount() == 2; }));
  auto* fresh = RowAt<CommonLimitShopItemRender>(sale->GetGrid(), 1);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetData().AsObject<FlashSaleItem>()->nNum, 105);
  Close(window, v6);

  // View 17's exchange: limit 5, 2 bought, price 10, 25 points: max 2, plus 3, the exchange sends 3.
  const char* v17 = ViewName::CommonNewActivityView17;
  window = OpenFromHud(v17);
  ASSERT_NE(window, nullptr) << failure();
  auto* exchange = ShowTab<ShopDiscountThreeRender>(*window, v17, 6);
  ASSERT_NE(exchange, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return ShopPlain(exchange->GetNodeList(), "rich_my_count") == "我的积分：25"; }));
  auto* row = RowAt<ShopItemThreeRender>(exchange->GetGrid(), 1);
  ASSERT_NE(row, nullptr);
  Tap(row->node_t_list.at("btn_max").get());
  EXPECT_EQ(ShopLabel(row->node_t_list, "lbl_buy_num"), "2");
  Tap(row->node_t_list.at("btn_add").get());
  EXPECT_EQ(ShopLabel(row->node_t_list, "lbl_buy_num"), "3");
  Tap(row->node_t_list.at("btn_limit_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSDragonBoatReq", 6, 21, 3); }));
  ASSERT_TRUE(RunUntil([&] { return ShopPlain(exchange->GetNodeList(), "rich_my_count") == "我的积分：0"; }));
  Close(window, v17);
}

TEST_F(FestivalShopWorld, DiscountPacksMoveOnAndSellOutAndTheDailyPackShowsTodaysNextLevel) {
  ASSERT_TRUE(EnterWorld({.account = "fshop2", .scenario = test_paths::DevserverScenario("festival_shops")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  const char* v1 = ViewName::CommonNewActivityView1;
  CommonNewActivityView* window = OpenFromHud(v1);
  ASSERT_NE(window, nullptr) << failure();
  auto* discounts = ShowTab<DailyDiscountRender>(*window, v1, 4);
  ASSERT_NE(discounts, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return discounts->GetList()->GetCount() == 3; }));
  // Pack 1 at its second stage: its buy moves it to the third (price 3 x 98).
  auto* first = RowAt<CommonViewShopRender>(discounts->GetList(), 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ShopPlain(first->node_t_list, "rich_price"), "196");
  Tap(first->node_t_list.at("btn_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqBackstageActTenOp", 4, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return ShopPlain(first->node_t_list, "rich_price") == "294"; }));
  // Pack 2 at its last stage: its buy sells it out.
  auto* second = RowAt<CommonViewShopRender>(discounts->GetList(), 2);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(ShopShown(second->node_t_list, "btn_buy"));
  Tap(second->node_t_list.at("btn_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqBackstageActTenOp", 4, 2, 0); }));
  ASSERT_TRUE(RunUntil([&] { return ShopShown(second->node_t_list, "img_no") && !ShopShown(second->node_t_list, "btn_buy"); }));
  Close(window, v1);

  // View 27, day 2 with one level bought: level 2 (sale price 196), then level 3 after a purchase.
  const char* v27 = ViewName::CommonNewActivityView27;
  window = OpenFromHud(v27);
  ASSERT_NE(window, nullptr) << failure();
  auto* daily = ShowTab<CommonGiftBuy>(*window, v27, 5);
  ASSERT_NE(daily, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return daily->GetRecord() && daily->GetRecord()->day == 2; }));
  ASSERT_TRUE(RunUntil([&] { return ShopPlain(daily->GetNodeList(), "rich_new_price") == "现价：196元宝"; }));
  Tap(daily->GetNodeList().at("btn_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSXianbaoReq", 5, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return ShopPlain(daily->GetNodeList(), "rich_new_price") == "现价：294元宝"; }));
  Close(window, v27);
}

}  // namespace shop_world_test
