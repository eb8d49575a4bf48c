// The auction window's frame and market page: the query a showing sends, the sort headers and
// the sort a further page repeats, the sub-tabs, paging, the end flag, the row buttons, the
// countdown, the markets' red badges and the release.
#include <gtest/gtest.h>

#include "auction_host.h"
#include "base/settings.h"
#include "game/auction_company/auction_company_renders.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

namespace auction_test {
namespace {

using Data = AuctionCompanyData;

class AuctionViewTest : public AuctionHost {
 protected:
  void Click(const char* name) {
    auto* w = dynamic_cast<Widget*>(view().GetWidget(name));
    ASSERT_NE(w, nullptr) << name;
    w->simulateClick();
    RunFrames(1);
  }
  std::vector<ConsignItem> Many(int n, int64_t first = 1) {
    std::vector<ConsignItem> out;
    for (int i = 0; i < n; ++i) out.push_back(Listing(first + i));
    return out;
  }
  WorldBiddingItem* Row(int index) {
    return view().world_list() ? dynamic_cast<WorldBiddingItem*>(view().world_list()->GetItemAt(index)) : nullptr;
  }
  Node* RowPart(int index, const char* name) {
    WorldBiddingItem* r = Row(index);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
};

struct Query {
  int op_type, consign_type, sort_type, is_asc, grade, equip_type;
  int64_t last;
  bool operator==(const Query&) const = default;
};
Query Of(const CSConsignInfoReq& r) {
  return {r.op_type, r.consign_type, r.sort_type, r.is_asc, r.grade, r.equip_type, r.last_item_guid};
}

TEST_F(AuctionViewTest, ShowingAMarketSendsOneQuery) {
  struct Case {
    int tab, list_type;
  };
  for (const Case c : {Case{TabIndex::auction_company_world, 0}, Case{TabIndex::auction_company_guild, 1},
                       Case{TabIndex::auction_company_pelloq, 4}}) {
    sink().ClearSent();
    if (view().IsOpen()) view().ChangeToIndex(c.tab);
    else ASSERT_TRUE(OpenAt(c.tab));
    RunFrames(2);
    ASSERT_EQ(Queries().size(), 1u) << c.tab;
    EXPECT_EQ(Of(Queries()[0]), (Query{c.list_type, 0, 0, 1, 0, 0, 0})) << c.tab;
  }
}

TEST_F(AuctionViewTest, SortHeadersAndTheSortOfFurtherPages) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  sink().ClearSent();
  Click("img_txt3");
  Click("img_txt3");
  Click("img_txt4");
  ASSERT_EQ(Queries().size(), 3u);
  EXPECT_EQ(Queries()[0].sort_type, 1);
  EXPECT_EQ(Queries()[0].is_asc, 1);
  EXPECT_EQ(Queries()[1].sort_type, 1);
  EXPECT_EQ(Queries()[1].is_asc, 0);
  EXPECT_EQ(Queries()[2].sort_type, 2);
  EXPECT_EQ(Queries()[2].is_asc, 1);
  // Price descending, then the next page: the page after asks in the same order.
  Click("img_txt3");
  Click("img_txt3");
  List(0, Many(20));
  sink().ClearSent();
  view().WorldListEventCallback(15);
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{0, 0, 1, 0, 0, 0, 20}));
  // A filter change repeats it too.
  view().SelectSpCallBack(2, 3);
  EXPECT_EQ(Of(Queries().back()), (Query{0, 0, 1, 0, 2, 0, 0}));
  // A new showing returns to remaining time ascending.
  view().ChangeToIndex(TabIndex::auction_company_guild);
  RunFrames(2);
  EXPECT_EQ(Of(Queries().back()), (Query{1, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(view().IsSortUp(1));
  EXPECT_FALSE(view().IsSortUp(2));
}

// The own-bids row has sort headers of the market's names: opened there first, the market page
// still drives its own headers and arrows.
TEST_F(AuctionViewTest, TheMarketKeepsItsHeadersWhenOwnBidsLoadFirst) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_bidding));
  view().ChangeToIndex(TabIndex::auction_company_world);
  RunFrames(2);
  sink().ClearSent();
  Click("layout_world.img_txt3");
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(view().GetWidget("layout_world.img_arrow3")->getRotation(), 0);
  EXPECT_EQ(view().GetWidget("layout_world.img_arrow2")->getRotation(), 180);
  // The own-bids arrow of that name is not the market's.
  EXPECT_NE(view().GetWidget("img_arrow2"), view().GetWidget("layout_world.img_arrow2"));
}

TEST_F(AuctionViewTest, OtherItemsSubTabHidesTheFilters) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  view().SelectSpCallBack(1, 2);
  view().SelectSpCallBack(2, 2);
  EXPECT_EQ(Of(Queries().back()), (Query{0, 0, 0, 1, 1, 1, 0}));
  view().OnClickDropDown(1);
  EXPECT_TRUE(view().IsDropDownOpen(1));
  view().OnClickDropDown(2);  // opening one closes the other
  EXPECT_FALSE(view().IsDropDownOpen(1));
  EXPECT_TRUE(view().IsDropDownOpen(2));
  sink().ClearSent();
  view().SelectWorldTabCallBack(AuctionCompanyView::Other);
  EXPECT_FALSE(view().IsDropDownOpen(2));
  EXPECT_FALSE(view().GetWidget("layout_filter")->isVisible());
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{0, 1, 0, 1, 0, 0, 0}));
  view().WorldListEventCallback(0);
  // Showing a market again goes back to equipment with one query.
  sink().ClearSent();
  view().ChangeToIndex(TabIndex::auction_company_guild);
  RunFrames(2);
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{1, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(view().GetWidget("layout_filter")->isVisible());
}

TEST_F(AuctionViewTest, PagingAndTheEndFlag) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  List(0, Many(20));
  sink().ClearSent();
  // 20 held, touch at row 15: 5 from the end, below pageCount 10.
  view().WorldListEventCallback(15);
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Queries()[0].last_item_guid, 20);
  // Row 5: 15 from the end, nothing.
  view().WorldListEventCallback(5);
  EXPECT_EQ(Queries().size(), 1u);
  // The empty page sets the end flag: no more paging, and a flush draws nothing.
  List(0, {}, 1);
  view().WorldListEventCallback(15);
  EXPECT_EQ(Queries().size(), 1u);
  EXPECT_EQ(view().world_list()->GetCount(), 20);
  // An appended page keeps the rows above and adds its own, and the place the player scrolled to.
  view().world_list()->JumpToIndex(10);
  ASSERT_EQ(view().world_list()->GetItemAt(1), nullptr);
  List(0, Many(5, 21), 1);
  EXPECT_EQ(view().world_list()->GetCount(), 25);
  EXPECT_NE(view().world_list()->GetItemAt(10), nullptr);
  EXPECT_EQ(view().world_list()->GetItemAt(1), nullptr);
  // A server update keeps it too; the answer to a new query goes back to the top.
  Update(Data::enCosignUpdateItemChange, Listing(3, kBox, 150));
  EXPECT_EQ(view().world_list()->GetItemAt(1), nullptr);
  Click("img_txt3");
  List(0, Many(20, 100));
  EXPECT_NE(view().world_list()->GetItemAt(1), nullptr);
}

TEST_F(AuctionViewTest, TheBalanceOfTheMarketsCurrency) {
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 345);
  role().SetAttr(OBJ_ATTR::ACTOR_GOD_FIELD_SCORE, 78);
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  EXPECT_EQ(Text(view().GetWidget("txt_score")), "345");
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 300);
  EXPECT_EQ(Text(view().GetWidget("txt_score")), "300");
  // The region market is paid in its own score, a main attribute, redrawn as it changes too.
  view().ChangeToIndex(TabIndex::auction_company_pelloq);
  RunFrames(2);
  EXPECT_EQ(Text(view().GetWidget("txt_score")), "78");
  role().SetAttr(OBJ_ATTR::ACTOR_GOD_FIELD_SCORE, 90);
  EXPECT_EQ(Text(view().GetWidget("txt_score")), "90");
  view().ChangeToIndex(TabIndex::auction_company_guild);
  RunFrames(2);
  EXPECT_EQ(Text(view().GetWidget("txt_score")), "300");
}

TEST_F(AuctionViewTest, RowsAndTheirButtons) {
  Settings::Reset();
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  ConsignItem own = Listing(1, kBox, 100, 3600, kMe);
  ConsignItem free = Listing(2, kBox, 120, 3600, 5, 0, 2);
  ConsignItem bid = Listing(3, kNoFixed, 80, 3600, 5, 66);
  ConsignItem unknown = Listing(4, 77777);
  List(0, {own, free, bid, unknown});
  RunFrames(2);
  ASSERT_NE(Row(2), nullptr);
  EXPECT_EQ(Text(RowPart(2, "txt_name")), "拍卖宝箱");
  EXPECT_EQ(Text(RowPart(2, "txt_bidding_price")), "120");
  EXPECT_EQ(Text(RowPart(2, "txt_one_price")), "600");  // 300 a piece x 2
  EXPECT_FALSE(RowPart(2, "btn_one_price")->isGray());
  // No fixed price: the text and the grey button.
  EXPECT_EQ(Text(RowPart(3, "txt_one_price")), "无一口价");
  EXPECT_TRUE(RowPart(3, "btn_one_price")->isGray());
  // A listing without an item config offers no buttons.
  EXPECT_FALSE(RowPart(4, "btn_bidding")->isVisible());
  // Own listing: the notice and nothing sent.
  TakeHints();
  Row(1)->OnClickBidding();
  EXPECT_TRUE(sink().Sent<CSConsignAuctionReq>().empty());
  auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "不能竞拍自己上架的物品");
  // No bidder: the bid at once, twice in one frame reaching the server once.
  Row(2)->OnClickBidding();
  Row(2)->OnClickBidding();
  ASSERT_EQ(sink().Sent<CSConsignAuctionReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>()[0].item_guid, 2);
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>()[0].expect_price, 120);
  // A bidder: the bid dialog in bid mode, nothing sent; the fixed price opens it in buy mode.
  Row(3)->OnClickBidding();
  ASSERT_TRUE(RunUntil([&] { return ctrl().buyView->IsOpen() && ctrl().buyView->record(); }));
  EXPECT_EQ(ctrl().buyView->record()->buyType, Data::BIDDING);
  Row(3)->OnClickOnePrice();
  ASSERT_TRUE(RunUntil([&] { return ctrl().buyView->record()->buyType == Data::BUY; }));
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>().size(), 1u);
  // The leading mark follows the server's update of that listing.
  Update(Data::enCosignUpdateItemChange, Listing(2, kBox, 130, 3600, 5, kMe, 2));
  RunFrames(2);
  EXPECT_TRUE(RowPart(2, "img_price_tips")->isVisible());
  EXPECT_EQ(Text(RowPart(2, "txt_bidding_price")), "130");
}

TEST_F(AuctionViewTest, AFloodOfMessagesInOneFrameIsAppliedInOrder) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  List(0, Many(3));
  // Hundreds of changes of one listing and additions, all arriving in one frame.
  for (int k = 1; k <= 300; ++k) {
    SCConsignUpdateItem m;
    m.update_type = Data::enCosignUpdateItemChange;
    m.item = Listing(2, kBox, k);
    sink().Inject(m);
  }
  for (int k = 0; k < 200; ++k) {
    SCConsignUpdateItem m;
    m.update_type = Data::enCosignUpdateItemAdd;
    m.item = Listing(1000 + k);
    sink().Inject(m);
  }
  RunFrames(2);
  ASSERT_EQ(model().GetAuctionCompanyData(0).size(), 203u);
  EXPECT_EQ(model().GetAuctionCompanyData(0)[1].price, 300);
  EXPECT_EQ(model().GetAuctionCompanyData(0).back().item.series, 1199);
  EXPECT_EQ(view().world_list()->GetCount(), 203);
  EXPECT_EQ(Text(RowPart(2, "txt_bidding_price")), "300");
}

TEST_F(AuctionViewTest, ARowThatRunsOutLeavesForGood) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  List(0, {Listing(1, kBox, 100, 2), Listing(2)});
  RunFrames(2);
  EXPECT_EQ(view().world_list()->GetCount(), 2);
  Advance(3);
  EXPECT_EQ(view().world_list()->GetCount(), 1);
  EXPECT_EQ(Series(0), (std::vector<int64_t>{2}));
  // The next redraw (an update of another listing) does not bring it back.
  Update(Data::enCosignUpdateItemChange, Listing(2, kBox, 150));
  RunFrames(2);
  EXPECT_EQ(view().world_list()->GetCount(), 1);
}

TEST_F(AuctionViewTest, RedBadgesAndTheRelease) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  Inject(SCConsignRedNotice{1});
  EXPECT_FALSE(view().tabbar()->GetRemindByIndex(TabIndex::auction_company_guild));  // only at the next showing
  view().ChangeToIndex(TabIndex::auction_company_pelloq);
  RunFrames(2);
  EXPECT_TRUE(view().tabbar()->GetRemindByIndex(TabIndex::auction_company_guild));
  EXPECT_FALSE(view().tabbar()->GetRemindByIndex(TabIndex::auction_company_world));
  // Leaving a tab resets its list.
  List(4, {Listing(1)});
  view().ChangeToIndex(TabIndex::auction_company_record);
  RunFrames(2);
  EXPECT_TRUE(Series(4).empty());
  // After the release no tab is selected: an addition goes to the world list.
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(view().GetSelectIndex(), 0);
  Update(Data::enCosignUpdateItemAdd, Listing(50));
  EXPECT_EQ(Series(0), (std::vector<int64_t>{50}));
}

}  // namespace
}  // namespace auction_test
