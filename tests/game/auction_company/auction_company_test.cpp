// The auction house's model and controller: the list, update, record, watch and red-notice
// messages, the routing of updates by the tab shown, the watch setting's packing, the items that
// may be listed, the requests and the one paid request at a time.
#include <gtest/gtest.h>

#include "auction_host.h"
#include "base/settings.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

namespace auction_test {
namespace {

using Data = AuctionCompanyData;
using AuctionModelTest = AuctionHost;

TEST_F(AuctionModelTest, EndFlagOfAppendedPages) {
  // An empty appended page sets the end flag; the next list or update of that type clears it.
  List(Data::enServerAuctionList, {Listing(1), Listing(2)});
  EXPECT_FALSE(model().GetIsACIgnoreRefresh(0));
  List(Data::enServerAuctionList, {Listing(3)}, 1);
  EXPECT_EQ(Series(0), (std::vector<int64_t>{1, 2, 3}));
  List(Data::enServerAuctionList, {}, 1);
  EXPECT_TRUE(model().GetIsACIgnoreRefresh(0));
  Update(Data::enCosignUpdateItemChange, Listing(2, kBox, 150));
  EXPECT_FALSE(model().GetIsACIgnoreRefresh(0));
  List(Data::enServerAuctionList, {}, 1);
  List(Data::enServerAuctionList, {Listing(9)});
  EXPECT_FALSE(model().GetIsACIgnoreRefresh(0));
  // A replacing empty list empties and leaves the flag clear.
  List(Data::enServerAuctionList, {});
  EXPECT_TRUE(Series(0).empty());
  EXPECT_FALSE(model().GetIsACIgnoreRefresh(0));
  // A list nobody asked for is a fresh empty one, not stored.
  EXPECT_TRUE(model().GetAuctionCompanyData(Data::enGuildAuctionList).empty());
  EXPECT_EQ(model().FindList(Data::enGuildAuctionList), nullptr);
}

TEST_F(AuctionModelTest, UpdatesGoWhereTheirListingIs) {
  struct Case {
    const char* what;
    int selected_tab;
    int kind;
    int64_t series;
    std::vector<int64_t> world, guild;
    bool dropped_line;
  };
  const Case cases[] = {
      // A change of a guild listing while the world tab is shown changes the guild list only.
      {"guild change, world shown", TabIndex::auction_company_world, 2, 20, {10, 11}, {20, 21}, false},
      {"guild deletion, world shown", TabIndex::auction_company_world, 0, 21, {10, 11}, {20}, false},
      // A series held nowhere changes nothing.
      {"change not held", TabIndex::auction_company_guild, 2, 99, {10, 11}, {20, 21}, false},
      // An addition goes to the shown list, list 0 when no tab was selected since the release.
      {"addition, guild shown", TabIndex::auction_company_guild, 1, 30, {10, 11}, {20, 21, 30}, false},
      {"addition, none selected", 0, 1, 30, {10, 11, 30}, {20, 21}, false},
      // With the records tab selected an addition is dropped, never stored under tab 6.
      {"addition, records shown", TabIndex::auction_company_record, 1, 30, {10, 11}, {20, 21}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    List(Data::enServerAuctionList, {Listing(10), Listing(11)});
    List(Data::enGuildAuctionList, {Listing(20), Listing(21)});
    SCConsignUpdateItem m;
    m.update_type = c.kind;
    m.item_guid = c.series;
    m.item = Listing(c.series, kBox, 555);
    model().UpdateAuctionCompanyData(m, c.selected_tab);
    EXPECT_EQ(Series(0), c.world);
    EXPECT_EQ(Series(1), c.guild);
    EXPECT_EQ(model().FindList(TabIndex::auction_company_record), nullptr);
    EXPECT_EQ(LogHas("addition of 30 dropped"), c.dropped_line);
  }
  // The changed record is the server's.
  SCConsignUpdateItem m;
  m.update_type = 2;
  m.item = Listing(20, kBox, 777, 3600, 5, kMe);
  model().UpdateAuctionCompanyData(m, TabIndex::auction_company_world);
  EXPECT_EQ(model().GetAuctionCompanyData(1).front().price, 777);
  EXPECT_EQ(model().GetAuctionCompanyData(1).front().bid_role_id, kMe);
  // An addition to a list never fetched creates it.
  m.update_type = 1;
  m.item = Listing(40);
  model().UpdateAuctionCompanyData(m, TabIndex::auction_company_pelloq);
  EXPECT_EQ(Series(Data::enGetConsignPelloqList), (std::vector<int64_t>{40}));
  // Another kind changes nothing and says so.
  m.update_type = 7;
  model().UpdateAuctionCompanyData(m, TabIndex::auction_company_pelloq);
  EXPECT_EQ(Series(Data::enGetConsignPelloqList), (std::vector<int64_t>{40}));
  EXPECT_TRUE(LogHas("update_type 7 unknown"));
}

TEST_F(AuctionModelTest, UnsoundListingsAndUnknownListsAreKeptOut) {
  ConsignItem negative = Listing(1, kBox, -5);
  ConsignItem no_count = Listing(2, kBox, 100, 3600, 5, 0, 0);
  ConsignItem no_end = Listing(3);
  no_end.sell_time = 0;
  List(Data::enServerAuctionList, {negative, no_count, no_end, Listing(4)});
  EXPECT_EQ(Series(0), (std::vector<int64_t>{4}));
  for (const char* line : {"listing 1 dropped: price", "listing 2 dropped: item.num", "listing 3 dropped: sell_time"})
    EXPECT_TRUE(LogHas(line)) << line;
  Update(Data::enCosignUpdateItemChange, Listing(4, kBox, -1));
  EXPECT_EQ(model().GetAuctionCompanyData(0).front().price, 100);
  // A list of an unknown type is stored under its number, and no tab is flushed for it.
  SCConsignItemList odd;
  odd.op_type = 7;
  odd.list = {Listing(70)};
  EXPECT_EQ(model().SetAuctionCompanyData(odd), std::nullopt);
  EXPECT_EQ(Series(7), (std::vector<int64_t>{70}));
}

TEST_F(AuctionModelTest, TabsAndListTypes) {
  struct Case {
    int tab, list_type;
    bool market;
  };
  const Case cases[] = {{1, 0, true}, {2, 1, true}, {3, 4, true}, {4, 2, false}, {5, 3, false}, {6, 6, false}, {7, 7, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Data::GetConsignInfoType(c.tab), c.list_type) << c.tab;
    EXPECT_EQ(Data::IsConsignTab(c.tab), c.market) << c.tab;
  }
  for (int list_type : {0, 1, 2, 3, 4}) EXPECT_EQ(Data::GetConsignInfoType(Data::GetConsignTabIndex(list_type)), list_type);
  EXPECT_EQ(Data::GetConsignTabIndex(9), 9);
  EXPECT_FALSE(Data::IsConsignTab(0));
  std::vector<int> markets = Data::GetConsignTabIndexList();
  std::sort(markets.begin(), markets.end());
  EXPECT_EQ(markets, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Data::MaxTabIndex, TabIndex::auction_company_pelloq);
  // The filter rows: "全部" first in both; the watch rows have no "全部" position.
  const Data::FilterData& f = model().GetFilterData();
  ASSERT_EQ(f.pos.size(), 4u);
  EXPECT_EQ(f.pos[0].name, "全部");
  EXPECT_EQ(f.pos[0].index, 0);
  ASSERT_EQ(f.tiers.size(), 4u);
  EXPECT_EQ(f.tiers[0].zhuan, 0);
  EXPECT_EQ(model().GetFocusData().pos.size(), 3u);
  EXPECT_EQ(model().GetFocusData().tiers[0].name, "全部");
  EXPECT_EQ(model().GetRefreshPageNum(), 10);
}

TEST_F(AuctionModelTest, TheWatchSettingPacking) {
  // Bits 16 and up hold 3, the low bits 5: tier row 4 (the third tier), position rows 1 and 3.
  const Data::FocusServerData d = Data::DecodeFocusSetting((3 << 16) | 5, 3, 4);
  EXPECT_EQ(d.select_index, 3);
  EXPECT_EQ(d.select_data, (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU, (3 << 16) | 5);
  EXPECT_EQ(model().GetFocusServerData().select_index, 3);
  // A tier beyond the tier rows reads as "全部".
  EXPECT_EQ(Data::DecodeFocusSetting(9 << 16, 3, 4).select_index, 0);
  // The encoding is the decoding's way back.
  for (int64_t v : {int64_t{0}, int64_t{1}, int64_t{(3 << 16) | 5}, int64_t{(2 << 16) | 6}, int64_t{7}})
    EXPECT_EQ(Data::EncodeFocusSetting(Data::DecodeFocusSetting(v, 3, 4)), v) << v;
}

TEST_F(AuctionModelTest, ItemsThatMayBeListed) {
  auto rec = [](int id, int64_t series, int bind) {
    ItemRecord r;
    r.item_id = id;
    r.num = 1;
    r.series = series;
    r.is_bind = bind;
    return r;
  };
  ItemData::Instance->SetDataList({rec(kEquipHigh, 1, 0), rec(kBox, 2, 0), rec(kBox, 3, 1), rec(kGold, 4, 0),
                                   rec(kEquipLow, 5, 0), rec(kNoFixed, 6, 0), rec(77777, 7, 0)});
  std::vector<int64_t> got;
  for (const ItemPtr& p : model().GetPutawayBagList()) got.push_back(p->series);
  // Bound, other-currency and unknown items out; the equipment after the others, by grade.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_TRUE((got[0] == 2 && got[1] == 6) || (got[0] == 6 && got[1] == 2));
  EXPECT_EQ(got[2], 5);
  EXPECT_EQ(got[3], 1);
}

using AuctionCtrlTest = AuctionHost;

TEST_F(AuctionCtrlTest, RequestsCarryTheirFields) {
  AuctionCompanyCtrl::ConsignInfoReq q;
  q.op_type = 1;
  q.last_item_guid = 77;
  AuctionCompanyCtrl::CSConsignInfoReq(q);
  AuctionCompanyCtrl::CSConsignCancelReq(5);
  AuctionCompanyCtrl::CSConsignSellItemReq({8, 3, 1});
  AuctionCompanyCtrl::CSConsignRecord(2, 3);
  AuctionCompanyCtrl::CSConsignSetGuanZhu((1 << 16) | 2);
  EXPECT_TRUE(ctrl().CSConsignBuyReq(9, 900));
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Queries()[0].op_type, 1);
  EXPECT_EQ(Queries()[0].is_asc, 0);
  EXPECT_EQ(Queries()[0].last_item_guid, 77);
  EXPECT_EQ(sink().Sent<CSConsignCancelReq>().at(0).item_guid, 5);
  const auto sell = sink().Sent<CSConsignSellItemReq>().at(0);
  EXPECT_EQ(sell.item_guid, 8);
  EXPECT_EQ(sell.count, 3);
  EXPECT_EQ(sell.is_guild, 1);
  EXPECT_EQ(sink().Sent<CSConsignRecord>().at(0).record_type, 3);
  EXPECT_EQ(sink().Sent<CSConsignSetGuanZhu>().at(0).value, (1 << 16) | 2);
  EXPECT_EQ(sink().Sent<CSConsignBuyReq>().at(0).expect_price, 900);
}

TEST_F(AuctionCtrlTest, OnePaidRequestUntilItsAnswer) {
  Settings::Reset();
  // Two bid taps in one frame send one request.
  EXPECT_TRUE(ctrl().CSConsignAuctionReq(5, 100));
  EXPECT_FALSE(ctrl().CSConsignAuctionReq(5, 100));
  EXPECT_FALSE(ctrl().CSConsignBuyReq(6, 300));  // one gate for bids and purchases
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>().size(), 1u);
  EXPECT_TRUE(sink().Sent<CSConsignBuyReq>().empty());
  EXPECT_TRUE(LogHas("request still awaiting its answer"));
  // An update of another listing leaves it closed; the update of that one opens it.
  Update(Data::enCosignUpdateItemChange, Listing(6));
  EXPECT_FALSE(ctrl().CSConsignAuctionReq(5, 100));
  Update(Data::enCosignUpdateItemChange, Listing(5, kBox, 110, 3600, 5, kMe));
  EXPECT_TRUE(ctrl().CSConsignAuctionReq(5, 110));
  // A deletion naming it opens it too.
  Update(Data::enCosignUpdateItemDel, Listing(0), 5);
  EXPECT_TRUE(ctrl().CSConsignBuyReq(6, 300));
  // With no answer it goes out again after 5 s.
  Advance(4.9);
  EXPECT_FALSE(ctrl().CSConsignBuyReq(6, 300));
  Advance(0.1);
  EXPECT_TRUE(ctrl().CSConsignBuyReq(6, 300));
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSConsignBuyReq>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>().back().expect_price, 110);
}

TEST_F(AuctionCtrlTest, RedNoticeAndWatchPopUp) {
  EXPECT_EQ(ctrl().GetRemindNum(), 0);
  // A notice of the world market (0) still counts.
  Inject(SCConsignRedNotice{0});
  EXPECT_EQ(ctrl().GetRemindNum(), 1);
  EXPECT_EQ(reminds_->GetRemind(RemindName::AuctionCompany), 1);
  // The watch pop-up opens while the main window is closed, with the record.
  SCConsignGuanZhuItem watch;
  watch.item = Listing(31);
  Inject(watch);
  ASSERT_TRUE(RunUntil([&] { return ctrl().tipsView->IsOpen() && ctrl().tipsView->record(); }));
  EXPECT_EQ(ctrl().tipsView->record()->item.series, 31);
  // A newer one reflushes the open pop-up.
  watch.item = Listing(32);
  Inject(watch);
  ASSERT_TRUE(RunUntil([&] { return ctrl().tipsView->record()->item.series == 32; }));
  EXPECT_EQ(ctrl().tipsView->record()->item.series, 32);
  ctrl().tipsView->Close();
  RunFrames(1);
  // While the main window is open nothing pops up; closing it clears the notice.
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  watch.item = Listing(33);
  Inject(watch);
  EXPECT_FALSE(ctrl().tipsView->IsOpen());
  view().Close();
  RunFrames(1);
  EXPECT_EQ(ctrl().GetRemindNum(), 0);
}

TEST_F(AuctionCtrlTest, DialogsKeepTheirRecords) {
  ConsignItem r = Listing(41, kBox, 250, 3600, 5, 77);
  r.buyType = Data::BIDDING;
  ctrl().OpenBuyView(r);
  ASSERT_TRUE(RunUntil([&] { return ctrl().buyView->IsOpen() && ctrl().buyView->record(); }));
  EXPECT_EQ(ctrl().buyView->record()->buyType, Data::BIDDING);
  PutawayView* dialog = ctrl().OpenPutawayView({kBox, 5, Data::SOLDOUT, 42});
  ASSERT_EQ(dialog, ctrl().putawayView.get());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->record(); }));
  EXPECT_EQ(dialog->record()->series, 42);
  EXPECT_EQ(dialog->record()->operType, Data::SOLDOUT);
}

}  // namespace
}  // namespace auction_test
