// The auction house against the devserver on the world fixture: reached from its HUD icon,
// browsed, sorted, paged and bid on; a listing of another seller announced in the guild market;
// a bid the server refuses.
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
#include "game/common/view_def.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/view/view_manager.h"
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

}  // namespace
