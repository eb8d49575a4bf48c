// The auction house against the devserver on the world fixture: reached from its HUD icon,
// browsed, sorted, paged and bid on; a listing of another seller announced in the guild market;
// a bid the server refuses; a fixed-price purchase with its trade record, a dialog that follows
// its listing, a listing and its withdrawal from the own-listings tab, the watch pop-up, and a
// seller paid while away.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/bag/item_data.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/common/view_def.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/ui_services.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/view/view_manager.h"
#include "protocol/role_msg.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// A role of level 80 (the auction's function-opening row) with `score` activity score; pages of
// three listings, so the four equipment listings of the world market take two.
std::string Scenario(int64_t score) {
  return R"({"better_piece": false, "auction": {"page_size": 3},
             "role_attrs": {"attrs": {"1": 80}, "other_attrs": {"5": )" +
         std::to_string(score) + "}}}";
}

std::string Text(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : std::string();
}

class AuctionWorld : public WorldFixture {
 protected:
  AuctionCompanyData& model() { return *AuctionCompanyData::Instance; }
  AuctionCompanyView& view() { return *AuctionCompanyCtrl::Instance->view; }
  int64_t Score() { return ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatActivityScore); }
  size_t Bids() { return Received("CSConsignAuctionReq").size(); }
  // The row of the listing, among the rows that have a render.
  WorldBiddingItem* RowOf(int64_t series) {
    ListView* list = view().world_list();
    if (!list) return nullptr;
    for (BaseRender* r : list->GetAllItems())
      if (auto* row = dynamic_cast<WorldBiddingItem*>(r); row && row->record() && row->record()->item.series == series)
        return row;
    return nullptr;
  }
  const ConsignItem* Held(int64_t series) {
    const auto* l = model().FindList(AuctionCompanyData::enServerAuctionList);
    if (!l) return nullptr;
    for (const ConsignItem& r : *l)
      if (r.item.series == series) return &r;
    return nullptr;
  }
  // A listing of another seller without bidder, priced above `above`, whose bid button a finger
  // reaches in the list.
  std::optional<ConsignItem> FreeListing(int64_t above) {
    const int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
    for (const ConsignItem& r : model().GetAuctionCompanyData(0)) {
      if (r.bid_role_id != 0 || r.role_id == me || r.price <= above) continue;
      auto* bid = dynamic_cast<Widget*>(BidButton(r.item.series));
      if (bid && bid->isVisible() && bid->hitTestWidget(TapCentreOf(bid))) return r;
    }
    return std::nullopt;
  }
  // The bid button of the listing's row.
  Node* BidButton(int64_t series) {
    WorldBiddingItem* row = RowOf(series);
    if (!row) return nullptr;
    auto it = row->node_t_list.find("btn_bidding");
    return it == row->node_t_list.end() ? nullptr : it->second.get();
  }
  // A finger drags the list up by one of its rows, towards its end.
  void DragListUp() {
    ScrollView* sv = view().world_list()->GetView();
    ASSERT_NE(sv, nullptr);
    const Vec2 at = TapCentreOf(sv);
    ASSERT_TRUE(FingerReaches(at));
    EventDispatcher& touches = Director::Instance->GetEventDispatcher();
    touches.DispatchTouch(TouchPhase::Began, 0, at);
    for (int k = 1; k <= 4; ++k) {
      touches.DispatchTouch(TouchPhase::Moved, 0, at + Vec2(0, 10.f * static_cast<float>(k)));
      Step();
    }
    touches.DispatchTouch(TouchPhase::Ended, 0, at + Vec2(0, 40));
  }
  // The bag cell of the item in the own-listings tab's bag grid.
  Node* BagCellOf(int item_id) {
    if (!view().bag_list()) return nullptr;
    for (BaseRender* r : view().bag_list()->GetAllItems())
      if (auto* cell = dynamic_cast<BaseCell*>(r); cell && cell->GetCellItem().item_id == item_id) return cell->GetView();
    return nullptr;
  }
  int64_t InBag(int item_id) { return ItemData::Instance->GetItemNumInBagById(item_id); }
  bool Told(const std::string& part) {
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory())
      if (text.find(part) != std::string::npos) return true;
    return false;
  }
  void TapTab(int tab) {
    Tap(view().tabbar()->GetToggle(tab));
    ASSERT_TRUE(RunUntil([&] { return view().GetSelectIndex() == tab && view().IsLoadedIndex(tab); }));
  }
  // Taps the item tip's only button once the tip shows it.
  void TapTipButton(const std::string& label) {
    ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
    ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1 && tip.buttons()[0]->getTitleText() == label; }))
        << "tips opened " << ItemTipService::Instance->GetOpenCount() << ", tip open " << tip.IsOpen();
    Tap(tip.buttons()[0]);
  }
  bool OpenFromHud() {
    if (!TapHudWayTo(*this, ViewName::AuctionCompanyView)) return false;
    return RunUntil([&] { return view().IsOpen() && view().GetSelectIndex() == TabIndex::auction_company_world; });
  }
};

TEST_F(AuctionWorld, BrowsedSortedPagedAndBidOn) {
  ASSERT_TRUE(EnterWorld({.account = "auction1", .scenario = Scenario(5000)})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(OpenFromHud());
  // One query with the defaults; the rows show the listings with their times counting down.
  ASSERT_TRUE(RunUntil([&] { return Received("CSConsignInfoReq").size() >= 1 && view().world_list()->GetCount() > 0; }));
  ASSERT_EQ(Received("CSConsignInfoReq").size(), 1u);
  const auto q = Received("CSConsignInfoReq").back()["fields"];
  EXPECT_EQ(q["op_type"], 0);
  EXPECT_EQ(q["sort_type"], 0);
  EXPECT_EQ(q["is_asc"], 1);
  EXPECT_EQ(q["last_item_guid"], 0);
  const auto first = model().GetAuctionCompanyData(0);
  ASSERT_FALSE(first.empty());
  for (size_t i = 1; i < first.size(); ++i) EXPECT_LE(first[i - 1].sell_time, first[i].sell_time);
  // The times count down.
  auto time_of = [&](int64_t series) {
    WorldBiddingItem* row = RowOf(series);
    auto* label = row ? dynamic_cast<Label*>(row->node_t_list["txt_time"].get()) : nullptr;
    return label ? label->getString() : std::string();
  };
  const std::string time_before = time_of(first.front().item.series);
  ASSERT_FALSE(time_before.empty());
  Advance(2);
  EXPECT_NE(time_of(first.front().item.series), time_before);

  // The price header twice: both orders.
  auto prices = [&] {
    std::vector<int64_t> out;
    for (const ConsignItem& r : model().GetAuctionCompanyData(0)) out.push_back(r.price);
    return out;
  };
  Tap(view().GetWidget("img_txt3"));
  ASSERT_TRUE(RunUntil([&] {
    const auto p = prices();
    return Received("CSConsignInfoReq").size() == 2 && !p.empty() && std::is_sorted(p.begin(), p.end()) && p.front() < p.back();
  }));
  Tap(view().GetWidget("img_txt3"));
  ASSERT_TRUE(Await([&] {
    const auto p = prices();
    return Received("CSConsignInfoReq").size() == 3 && !p.empty() && std::is_sorted(p.rbegin(), p.rend()) && p.front() > p.back();
  }));
  // Dragged towards its end: the next page after the last series, in the same order.
  const int64_t last = model().GetAuctionCompanyData(0).back().item.series;
  const size_t held = model().GetAuctionCompanyData(0).size();
  DragListUp();
  ASSERT_TRUE(Await([&] { return model().GetAuctionCompanyData(0).size() > held; }))
      << Received("CSConsignInfoReq").dump() << " held " << held << " end " << model().GetIsACIgnoreRefresh(0);
  const auto page = Received("CSConsignInfoReq").back()["fields"];
  EXPECT_EQ(page["last_item_guid"], last);
  EXPECT_EQ(page["sort_type"], 1);
  EXPECT_EQ(page["is_asc"], 0);

  // Two taps in one frame on the bid button of a listing without bidder: one bid; the row then
  // shows the leading mark and the balance has fallen by the price.
  const std::optional<ConsignItem> target = FreeListing(0);
  ASSERT_TRUE(target);
  const int64_t series = target->item.series, price = target->price, before = Score();
  Node* bid = BidButton(series);
  ASSERT_NE(bid, nullptr);
  Tap(bid);
  Tap(bid);
  ASSERT_TRUE(RunUntil([&] { return Held(series) && Held(series)->bid_role_id != 0 && Score() == before - price; }));
  EXPECT_EQ(Bids(), 1u);
  ASSERT_TRUE(RunUntil([&] { return RowOf(series) && RowOf(series)->node_t_list["img_price_tips"]->isVisible(); }));

  // A listing of another seller in the guild market: the guild tab's badge at the next showing.
  ASSERT_EQ(Control("/dev/auction?account=" + account() + R"(&fields={"market":1,"item":5451,"price":50})"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return model().GetConsignRedNotice() == 1; }));
  view().ChangeToIndex(TabIndex::auction_company_pelloq);
  ASSERT_TRUE(RunUntil([&] { return view().tabbar()->GetRemindByIndex(TabIndex::auction_company_guild); }));
}

TEST_F(AuctionWorld, ARefusedBidLeavesEverythingAndTheNextGoesOut) {
  ASSERT_TRUE(EnterWorld({.account = "auction2", .scenario = Scenario(10)})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(OpenFromHud());
  ASSERT_TRUE(RunUntil([&] { return view().world_list()->GetCount() > 0; }));
  const std::optional<ConsignItem> target = FreeListing(10);
  ASSERT_TRUE(target);
  const int64_t series = target->item.series, price = target->price;
  Tap(BidButton(series));
  // The devserver's tip says why.
  auto told = [] {
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory())
      if (text.find("活动积分不足") != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(told));
  EXPECT_EQ(Bids(), 1u);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Score(), 10);
  ASSERT_NE(Held(series), nullptr);
  EXPECT_EQ(Held(series)->price, price);
  EXPECT_EQ(Held(series)->bid_role_id, 0);
  // The refusal's update opened the gate: the next bid goes out at once.
  Tap(BidButton(series));
  ASSERT_TRUE(RunUntil([&] { return Bids() == 2; }));
}

TEST_F(AuctionWorld, BoughtListedWithdrawnAndWatched) {
  // A weapon of another seller at its fixed price of 900, and a helmet another role has bid on.
  const std::string scenario = R"({"better_piece": false, "auction": {"listings": [
      {"market": 0, "item": 11041, "count": 1, "price": 300, "seconds": 3600, "seller": 900105},
      {"market": 0, "item": 12041, "count": 1, "price": 600, "seconds": 5400, "seller": 900106, "bidder": 900104}]},
      "role_attrs": {"attrs": {"1": 80}, "other_attrs": {"5": 5000}}})";
  ASSERT_TRUE(EnterWorld({.account = "auction3", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=5452&num=3").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return InBag(5452) == 3 && Score() == 5000; }));
  ASSERT_TRUE(OpenFromHud());
  ASSERT_TRUE(RunUntil([&] { return view().world_list()->GetCount() > 0; }));
  AuctionCompanyBuyView& dialog = *AuctionCompanyCtrl::Instance->buyView;

  // The fixed price of a listing of another seller: the dialog shows it for the whole listing.
  const int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  std::optional<ConsignItem> target;
  for (const ConsignItem& r : model().GetAuctionCompanyData(0))
    if (r.role_id != me && r.item.item_id == 11041 && RowOf(r.item.series)) target = r;
  ASSERT_TRUE(target);
  const int64_t series = target->item.series, fixed = 900;
  Tap(RowOf(series)->node_t_list["btn_one_price"].get());
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.record() && dialog.record()->item.series == series; }));
  EXPECT_EQ(Text(dialog.GetWidget("txt_num2")), std::to_string(fixed));
  // Two presses reach the server once: the tap, and the same handler again in the frame.
  const int64_t weapons = InBag(11041);
  Tap(dialog.GetWidget("btn_buy"));
  dialog.OnClickBuy();
  ASSERT_TRUE(RunUntil([&] { return !Held(series) && InBag(11041) == weapons + 1 && Score() == 5000 - fixed; }));
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSConsignBuyReq").size(), 1u);
  EXPECT_EQ(Received("CSConsignBuyReq")[0]["fields"]["expect_price"], fixed);
  EXPECT_FALSE(dialog.IsOpen());

  // The records tab's personal purchases show it with its time.
  TapTab(TabIndex::auction_company_record);
  AccordionCustom& acc = *view().accordion();
  ASSERT_TRUE(RunUntil([&] { return acc.GetTreeNode(acc.GetListID({1, 1})) && acc.GetTreeNode(acc.GetListID({1, 1}))->GetView()->isVisible(); }));
  Tap(acc.GetTreeNode(acc.GetListID({1, 1}))->GetView());
  ASSERT_TRUE(RunUntil([&] { return view().record_list()->GetCount() == 1 && view().record_list()->GetItemAt(1); }));
  EXPECT_EQ(Text(view().record_list()->GetItemAt(1)->node_t_list["txt_name"].get()), "赤焰武器");
  EXPECT_EQ(Text(view().record_list()->GetItemAt(1)->node_t_list["txt_time"].get()).rfind("时间：", 0), 0u);

  // A listing with a bidder: its bid dialog follows the price change and closes at its removal.
  TapTab(TabIndex::auction_company_world);
  ASSERT_TRUE(RunUntil([&] { return view().world_list()->GetCount() > 0; }));
  std::optional<ConsignItem> bid_on;
  for (const ConsignItem& r : model().GetAuctionCompanyData(0))
    if (r.role_id != me && r.bid_role_id != 0 && r.bid_role_id != me && RowOf(r.item.series)) bid_on = r;
  ASSERT_TRUE(bid_on);
  const int64_t other = bid_on->item.series;
  Tap(RowOf(other)->node_t_list["btn_bidding"].get());
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.record() && dialog.record()->item.series == other; }));
  ASSERT_EQ(Control("/dev/auction?account=" + account() + "&fields={\"series\":" + std::to_string(other) + ",\"price\":777}").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return Text(dialog.GetWidget("txt_num3")) == "777"; }));
  ASSERT_EQ(Control("/dev/auction?account=" + account() + "&fields={\"series\":" + std::to_string(other) + ",\"remove\":true}").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return !dialog.IsOpen() && Told("该拍品已下架或已售出"); }));

  // The own listings: a bag item's tip opens the listing dialog, which lists one in the world.
  TapTab(TabIndex::auction_company_putaway);
  ASSERT_TRUE(RunUntil([&] { return BagCellOf(5452) != nullptr; }));
  Tap(BagCellOf(5452));
  TapTipButton("上架");
  PutawayView& putaway = *AuctionCompanyCtrl::Instance->putawayView;
  ASSERT_TRUE(RunUntil([&] { return putaway.IsOpen() && putaway.record() && putaway.record()->item_id == 5452; }));
  Tap(putaway.GetWidget("btn_world_putaway"));
  ASSERT_TRUE(RunUntil([&] { return InBag(5452) == 2 && view().putaway_list()->GetCount() == 1; }));
  EXPECT_FALSE(putaway.IsOpen());
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSConsignSellItemReq").size(), 1u);
  // Withdrawn from its tip, it comes back.
  ASSERT_TRUE(RunUntil([&] { return view().putaway_list()->GetItemAt(1) != nullptr; }));
  Tap(view().putaway_list()->GetItemAt(1)->GetView());
  TapTipButton("下架");
  ASSERT_TRUE(RunUntil([&] { return putaway.IsOpen() && putaway.record() && putaway.record()->operType == AuctionCompanyData::SOLDOUT; }));
  Tap(putaway.GetWidget("btn_sell_out"));
  ASSERT_TRUE(RunUntil([&] { return InBag(5452) == 3 && view().putaway_list()->GetCount() == 0; }));

  // The watch: weapons saved; a new weapon listing pops up with the window closed, and go-now
  // shows it in the world market.
  TapTab(TabIndex::auction_company_focus);
  Tap(view().GetWidget("layout_focus.btn_check_1"));
  Tap(view().GetWidget("layout_focus.btn_save"));
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU) == 1; }));
  view().Close();
  ASSERT_TRUE(RunUntil([&] { return !view().IsOpen(); }));
  ASSERT_EQ(Control("/dev/auction?account=" + account() + R"(&fields={"item":11041,"price":200,"seconds":600})").rfind("ok", 0), 0u);
  FocusTipsView& tips = *AuctionCompanyCtrl::Instance->tipsView;
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.record() && tips.record()->item.item_id == 11041; }));
  const int64_t watched = tips.record()->item.series;
  Tap(tips.GetWidget("btn_ljqw"));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && RowOf(watched) != nullptr; }));
  EXPECT_FALSE(tips.IsOpen());
}

// A listing of a role that has left the world: bought at its fixed price, the seller is paid
// all the same and finds the price in its score when it comes back.
TEST_F(AuctionWorld, ASellerAwayIsPaidAndFindsThePriceOnItsReturn) {
  const std::string scenario = R"({"dev_accounts": true, "better_piece": false,
      "role_attrs": {"attrs": {"1": 80}, "other_attrs": {"5": 5000}}})";
  ASSERT_TRUE(EnterWorld({.account = "auction4", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The score a peer's role holds, from the attributes it was sent; nothing before they came.
  auto score_of = [](DevServerPeer& peer) {
    std::optional<int64_t> score;
    for (const SCMainRoleAttr& m : peer.Received<SCMainRoleAttr>())
      for (const RoleAttrValue& a : m.other_attrs)
        if (a.key == static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE)) score = a.value;
    return score;
  };
  int64_t seller = 0;
  int64_t before = 0;
  {
    DevServerPeer away;
    ASSERT_TRUE(away.Enter(server().game_port(), "auction_seller", "卖家"));
    seller = away.role_id();
    ASSERT_TRUE(away.WaitFor([&] { return score_of(away).has_value(); })) << "the seller's score on entering";
    before = *score_of(away);
  }
  ASSERT_TRUE(RunUntil([&] { return Score() == 5000; }));
  ASSERT_EQ(Control("/dev/auction?account=" + account() + R"(&fields={"item":11041,"price":300,"seconds":3600,"seller":)" +
                    std::to_string(seller) + "}")
                .rfind("ok", 0),
            0u);
  ASSERT_TRUE(OpenFromHud());
  std::optional<ConsignItem> target;
  ASSERT_TRUE(RunUntil([&] {
    for (const ConsignItem& r : model().GetAuctionCompanyData(0))
      if (r.role_id == seller && RowOf(r.item.series)) target = r;
    return target.has_value();
  }));
  const int64_t series = target->item.series;
  AuctionCompanyBuyView& dialog = *AuctionCompanyCtrl::Instance->buyView;
  Tap(RowOf(series)->node_t_list["btn_one_price"].get());
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.record() && dialog.record()->item.series == series; }));
  Tap(dialog.GetWidget("btn_buy"));
  ASSERT_TRUE(RunUntil([&] { return !Held(series) && Score() < 5000; }));
  const int64_t paid = 5000 - Score();

  DevServerPeer back;
  ASSERT_TRUE(back.EnterAs(server().game_port(), "auction_seller", seller));
  EXPECT_TRUE(back.WaitFor([&] { return score_of(back) == before + paid; }))
      << "the seller's score on its return does not hold the price " << paid << " over its " << before;
}

}  // namespace
