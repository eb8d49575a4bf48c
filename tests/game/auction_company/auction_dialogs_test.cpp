// The auction house's three dialogs: the listing dialog's count and prices, the bid and buy
// dialog's two modes and the bag count, the watch pop-up's way to the market; and the safe
// forms: one paid request for a double tap, a dialog that follows or loses its listing, one
// listing for a double tap, and the item tip that opens the listing dialog and takes it along.
#include <gtest/gtest.h>

#include "auction_host.h"
#include "base/settings.h"
#include "game/common/equip_tip.h"
#include "game/tips/item_tip_view.h"
#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

namespace auction_test {
namespace {

using Data = AuctionCompanyData;

class AuctionDialogsTest : public AuctionHost {
 protected:
  static void Click(XuiBaseView& w, const char* name) {
    auto* node = dynamic_cast<Widget*>(w.GetWidget(name));
    ASSERT_NE(node, nullptr) << name;
    node->simulateClick();
  }
  static bool Shown(XuiBaseView& w, const char* name) {
    Node* n = w.GetWidget(name);
    return n && n->isVisible();
  }
  PutawayView& OpenPutaway(PutawayParam p) {
    PutawayView* d = ctrl().OpenPutawayView(p);
    EXPECT_TRUE(RunUntil([&] { return d->IsOpen() && d->record() && d->record()->series == p.series; }));
    return *d;
  }
  AuctionCompanyBuyView& OpenBuy(ConsignItem r, int mode) {
    r.buyType = mode;
    ctrl().OpenBuyView(r);
    AuctionCompanyBuyView& d = *ctrl().buyView;
    EXPECT_TRUE(RunUntil([&] {
      return d.IsOpen() && d.record() && d.record()->item.series == r.item.series && d.record()->buyType == mode;
    }));
    return d;
  }
  std::vector<std::string> HintTexts() {
    std::vector<std::string> out;
    for (const auto& h : TakeHints()) out.push_back(h.second);
    return out;
  }
  static ItemRecord Bag(int id, int64_t series, int64_t num, int bind = 0) {
    ItemRecord r;
    r.item_id = id;
    r.series = series;
    r.num = num;
    r.is_bind = bind;
    return r;
  }
};

// kBox: start price 100, fixed price 300, step 10 a piece; kNoFixed: start 50, no fixed price.
TEST_F(AuctionDialogsTest, ListingDialogCountsAndPrices) {
  struct Case {
    const char* what;
    int item;
    int64_t num;
    int adds, minuses;  // pressed in this order
    int64_t count;
    const char* start;
    const char* fixed;
    std::vector<std::string> hints;
  };
  const std::vector<Case> cases = {
      {"a stack of 1 moves neither way", kBox, 1, 1, 1, 1, "100", "300", {"上架数量不能超过拥有数量", "上架数量至少为1"}},
      {"a stack of 5 up to 5 and no further", kBox, 5, 5, 0, 5, "500", "1500", {"上架数量不能超过拥有数量"}},
      {"down again from the top", kBox, 5, 4, 2, 3, "300", "900", {}},
      {"no fixed price at any count", kNoFixed, 4, 3, 0, 4, "200", "无一口价", {}},
  };
  int64_t series = 100;
  for (const Case& c : cases) {
    PutawayView& d = OpenPutaway({c.item, c.num, Data::PUTAWAY, ++series});
    // Every flush starts at 1.
    EXPECT_EQ(Text(d.GetWidget("txt_num")), "1") << c.what;
    if (c.item == kNoFixed) EXPECT_EQ(Text(d.GetWidget("txt_price_num")), "无一口价") << c.what;
    TakeHints();
    for (int k = 0; k < c.adds; ++k) Click(d, "btn_add");
    for (int k = 0; k < c.minuses; ++k) Click(d, "btn_minus");
    EXPECT_EQ(d.count_num(), c.count) << c.what;
    EXPECT_EQ(Text(d.GetWidget("txt_num")), std::to_string(c.count)) << c.what;
    EXPECT_EQ(Text(d.GetWidget("txt_bidding_num")), c.start) << c.what;
    EXPECT_EQ(Text(d.GetWidget("txt_price_num")), c.fixed) << c.what;
    EXPECT_EQ(HintTexts(), c.hints) << c.what;
    // A listing offers the two markets, never the withdrawal.
    EXPECT_TRUE(Shown(d, "btn_world_putaway") && Shown(d, "btn_gulid_putaway")) << c.what;
    EXPECT_FALSE(Shown(d, "btn_sell_out")) << c.what;
  }
}

TEST_F(AuctionDialogsTest, ListingDialogRequests) {
  Settings::Reset();
  // An own listing offers only the withdrawal, which sends its series and closes the tip.
  PutawayView& d = OpenPutaway({kBox, 2, Data::SOLDOUT, 501});
  EXPECT_TRUE(Shown(d, "btn_sell_out"));
  EXPECT_FALSE(Shown(d, "btn_world_putaway") || Shown(d, "btn_gulid_putaway"));
  Click(d, "btn_sell_out");
  ASSERT_EQ(sink().Sent<CSConsignCancelReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSConsignCancelReq>()[0].item_guid, 501);
  EXPECT_FALSE(d.IsOpen());
  // The listing of 3 of a stack in the guild market.
  Update(Data::enCosignUpdateItemDel, Listing(0), 501);  // the withdrawal's answer
  PutawayView& g = OpenPutaway({kBox, 5, Data::PUTAWAY, 502});
  Click(g, "btn_add");
  Click(g, "btn_add");
  Click(g, "btn_gulid_putaway");
  ASSERT_EQ(sink().Sent<CSConsignSellItemReq>().size(), 1u);
  const CSConsignSellItemReq sell = sink().Sent<CSConsignSellItemReq>()[0];
  EXPECT_EQ(sell.item_guid, 502);
  EXPECT_EQ(sell.count, 3);
  EXPECT_EQ(sell.is_guild, 1);
  // A record whose count is below 1 shows 0, and its listing buttons send nothing.
  RunFrames(1);
  Advance(1);
  PutawayView& z = OpenPutaway({kBox, 0, Data::PUTAWAY, 503});
  EXPECT_EQ(Text(z.GetWidget("txt_num")), "0");
  Click(z, "btn_world_putaway");
  EXPECT_EQ(sink().Sent<CSConsignSellItemReq>().size(), 1u);
  EXPECT_TRUE(LogHas("num 0 below 1"));
  // Without the item's config no prices and nothing sent.
  PutawayView& u = OpenPutaway({77777, 3, Data::PUTAWAY, 504});
  EXPECT_EQ(Text(u.GetWidget("txt_bidding_num")), "0");
  Click(u, "btn_world_putaway");
  EXPECT_EQ(sink().Sent<CSConsignSellItemReq>().size(), 1u);
}

TEST_F(AuctionDialogsTest, TwoTapsOnAMarketListOnce) {
  Settings::Reset();
  PutawayView& d = OpenPutaway({kBox, 5, Data::PUTAWAY, 601});
  Click(d, "btn_world_putaway");
  // The tip closed the dialog; a second press (a double tap reaching the button twice) and a
  // fresh dialog for the same stack before the answer send nothing more.
  d.OnClickPutaway(0);
  PutawayView& again = OpenPutaway({kBox, 5, Data::PUTAWAY, 601});
  Click(again, "btn_world_putaway");
  ASSERT_EQ(sink().Sent<CSConsignSellItemReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSConsignSellItemReq>()[0].is_guild, 0);
  EXPECT_EQ(sink().Sent<CSConsignSellItemReq>()[0].count, 1);
  // The bag change naming the stack answers it: the next listing goes out.
  ItemData::Instance->SetDataList({Bag(kBox, 601, 5)});
  ItemData::Instance->BagItemNumChange(601, 4);
  RunFrames(2);
  PutawayView& next = OpenPutaway({kBox, 4, Data::PUTAWAY, 601});
  Click(next, "btn_world_putaway");
  EXPECT_EQ(sink().Sent<CSConsignSellItemReq>().size(), 2u);
}

TEST_F(AuctionDialogsTest, BidAndBuyDialogModes) {
  // Bid mode for 3 items with a step of 10 a piece and a price of 500.
  AuctionCompanyBuyView& d = OpenBuy(Listing(11, kBox, 500, 3600, 5, 77, 3), Data::BIDDING);
  EXPECT_EQ(Text(d.GetWidget("txt_num1")), "470");
  EXPECT_EQ(Text(d.GetWidget("txt_num2")), "30");
  EXPECT_EQ(Text(d.GetWidget("txt_num3")), "500");
  EXPECT_EQ(Text(d.GetWidget("txt_price_name")), "加价");
  EXPECT_TRUE(Shown(d, "img_title1") && Shown(d, "layout1") && Shown(d, "layout3") && Shown(d, "btn_bidding"));
  EXPECT_FALSE(Shown(d, "img_title2") || Shown(d, "btn_buy"));
  // Holding none: 0 in red.
  auto* num = dynamic_cast<Label*>(d.GetWidget("txt_num"));
  ASSERT_NE(num, nullptr);
  EXPECT_EQ(num->getString(), "背包拥有：0");
  EXPECT_EQ(num->getTextColor(), (Color4B{255, 0, 0, 255}));
  // Buy mode: the fixed price of the whole listing under its caption; holding 2, in green.
  ItemData::Instance->SetDataList({Bag(kBox, 90, 2)});
  AuctionCompanyBuyView& b = OpenBuy(Listing(12, kBox, 500, 3600, 5, 77, 3), Data::BUY);
  EXPECT_EQ(Text(b.GetWidget("txt_num2")), "900");
  EXPECT_EQ(Text(b.GetWidget("txt_price_name")), "一口价");
  EXPECT_FALSE(Shown(b, "layout1") || Shown(b, "layout3") || Shown(b, "btn_bidding") || Shown(b, "img_title1"));
  EXPECT_TRUE(Shown(b, "btn_buy") && Shown(b, "img_title2"));
  EXPECT_EQ(num->getString(), "背包拥有：2");
  EXPECT_EQ(num->getTextColor(), (Color4B{39, 238, 24, 255}));
  // A bid-mode drawing after it has the step's caption back.
  OpenBuy(Listing(13, kBox, 200, 3600, 5, 77, 1), Data::BIDDING);
  EXPECT_EQ(Text(d.GetWidget("txt_price_name")), "加价");
  EXPECT_EQ(Text(d.GetWidget("txt_num2")), "10");
  // Cancel closes, sending nothing.
  Click(d, "btn_cancel");
  EXPECT_FALSE(d.IsOpen());
  EXPECT_TRUE(sink().Sent<CSConsignAuctionReq>().empty());
  // Without the item's config nothing is drawn and nothing sent.
  AuctionCompanyBuyView& u = OpenBuy(Listing(14, 77777, 500), Data::BUY);
  u.OnClickBuy();
  EXPECT_TRUE(sink().Sent<CSConsignBuyReq>().empty());
}

TEST_F(AuctionDialogsTest, OnePurchaseForTwoTapsAndTheAmountOnScreen) {
  Settings::Reset();
  AuctionCompanyBuyView& d = OpenBuy(Listing(21, kBox, 500, 3600, 5, 0, 2), Data::BUY);
  d.OnClickBuy();
  d.OnClickBuy();
  ASSERT_EQ(sink().Sent<CSConsignBuyReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSConsignBuyReq>()[0].item_guid, 21);
  EXPECT_EQ(sink().Sent<CSConsignBuyReq>()[0].expect_price, 600);
  EXPECT_FALSE(d.IsOpen());
  // A bid confirms the listing's price.
  Update(Data::enCosignUpdateItemDel, Listing(0), 21);
  AuctionCompanyBuyView& bid = OpenBuy(Listing(22, kBox, 330, 3600, 5, 77, 1), Data::BIDDING);
  Click(bid, "btn_bidding");
  ASSERT_EQ(sink().Sent<CSConsignAuctionReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSConsignAuctionReq>()[0].expect_price, 330);
}

TEST_F(AuctionDialogsTest, TheDialogFollowsItsListing) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_world));
  List(0, {Listing(31, kBox, 200, 3600, 5, 77, 2), Listing(32)});
  AuctionCompanyBuyView& d = OpenBuy(Listing(31, kBox, 200, 3600, 5, 77, 2), Data::BIDDING);
  // Another listing's change leaves it; its own redraws it in its mode.
  Update(Data::enCosignUpdateItemChange, Listing(32, kBox, 999));
  EXPECT_EQ(Text(d.GetWidget("txt_num3")), "200");
  Update(Data::enCosignUpdateItemChange, Listing(31, kBox, 260, 3600, 5, 78, 2));
  EXPECT_EQ(Text(d.GetWidget("txt_num1")), "240");
  EXPECT_EQ(Text(d.GetWidget("txt_num3")), "260");
  EXPECT_EQ(d.record()->buyType, Data::BIDDING);
  EXPECT_EQ(*d.ShownAmount(), 260);
  // Its deletion closes it with the notice.
  TakeHints();
  Update(Data::enCosignUpdateItemDel, Listing(0), 31);
  EXPECT_FALSE(d.IsOpen());
  EXPECT_EQ(HintTexts(), (std::vector<std::string>{"该拍品已下架或已售出"}));
  // A list that no longer holds it closes it too.
  OpenBuy(Listing(32, kBox, 100, 3600, 5, 77), Data::BUY);
  List(0, {Listing(33)});
  EXPECT_FALSE(d.IsOpen());
  EXPECT_EQ(HintTexts(), (std::vector<std::string>{"该拍品已下架或已售出"}));
}

TEST_F(AuctionDialogsTest, WatchPopUpGoesToTheWorldMarket) {
  SCConsignGuanZhuItem watch;
  watch.item = Listing(41);
  Inject(watch);
  FocusTipsView& tips = *ctrl().tipsView;
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && Text(tips.GetWidget("txt_name")) == "拍卖宝箱"; }));
  // A flood in one frame draws the newest once.
  for (int k = 0; k < 50; ++k) {
    SCConsignGuanZhuItem m;
    m.item = Listing(100 + k, k == 49 ? kNoFixed : kBox);
    sink().Inject(m);
  }
  RunFrames(2);
  EXPECT_EQ(tips.record()->item.series, 149);
  EXPECT_EQ(Text(tips.GetWidget("txt_name")), "古玩残片");
  Click(tips, "btn_ljqw");
  EXPECT_FALSE(tips.IsOpen());
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetSelectIndex() == TabIndex::auction_company_world; }));
}

TEST_F(AuctionDialogsTest, TheItemTipOpensTheListingDialogAndTakesItAlong) {
  ItemTipService& tip = *ItemTipService::Instance;
  ItemTipView& tip_view = *tips_->GetItemTipView();
  const ViewValue param = ViewValue::Map({{"item_id", kBox}, {"num", 4}, {"operType", Data::PUTAWAY}, {"series", 701}});
  tip.OpenItem(ViewValue::Object(Bag(kBox, 701, 4)), EquipTip::FROM_AUCTION_COMPANY, param);
  ASSERT_TRUE(RunUntil([&] { return tip_view.IsOpen() && !tip_view.buttons().empty(); }));
  // A bag item offers the listing only.
  ASSERT_EQ(tip_view.buttons().size(), 1u);
  EXPECT_EQ(tip_view.buttons()[0]->getTitleText(), "上架");
  tip_view.buttons()[0]->simulateClick();
  PutawayView& d = *ctrl().putawayView;
  ASSERT_TRUE(RunUntil([&] { return d.IsOpen() && d.record() && d.record()->series == 701; }));
  EXPECT_EQ(d.max_count_num(), 4);
  // Closing the tips takes the dialog along.
  tips_->CloseTips();
  EXPECT_FALSE(d.IsOpen());
  // An own listing's tip offers the withdrawal; the tip closing closes the dialog it opened.
  const ViewValue own = ViewValue::Map({{"item_id", kBox}, {"num", 1}, {"operType", Data::SOLDOUT}, {"series", 702}});
  ctrl().OpenPutawayView({kBox, 1, Data::SOLDOUT, 702});
  tip.OpenItem(ViewValue::Object(Bag(kBox, 702, 1)), EquipTip::FROM_AUCTION_COMPANY, own);
  ASSERT_TRUE(RunUntil([&] { return tip_view.IsOpen() && !tip_view.buttons().empty() && d.IsOpen(); }));
  EXPECT_EQ(tip_view.buttons()[0]->getTitleText(), "下架");
  tip_view.Close();
  EXPECT_FALSE(d.IsOpen());
}

}  // namespace
}  // namespace auction_test
