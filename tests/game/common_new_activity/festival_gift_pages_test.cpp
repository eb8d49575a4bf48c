// The staged gift pages (discount, give-flower, the daily pack) and the New-Year shopping on
// their shipped layouts, fed through the real store: the stage shown, sold out, the images by
// reward and by place, the quest line, the countdown that a hidden page keeps, the showcase's
// day marks, the goods' limits and the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/daily_discount_table.h"
#include "festival_page_fixture.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_gift_pages.h"
#include "game/common_new_activity/festival_new_year_shopping_page.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"

namespace gift_pages_test {

AwardEntry Item(int id, int count = 1) { return AwardEntry{.type = 0, .id = id, .count = count}; }

// Three stages of pack `first`: stage s has (first, s) and costs 100 s.
GiftPack Pack(int first) {
  GiftPack p;
  for (int s = 1; s <= 3; ++s) p.push_back({{Item(first, s), Item(33, s)}, 100 * s});
  return p;
}

class GiftPages : public FestivalPageFixture {
 protected:
  // The packs' image sets come from this table by a pack's first reward, so it is registered
  // before a test body makes a page.
  GiftPages() { RegisterDailyDiscountTable(registry()); }
  const std::string kView1 = ViewName::CommonNewActivityView1;
  const std::string kView11 = ViewName::CommonNewActivityView11;
  const std::string kView14 = ViewName::CommonNewActivityView14;
  const std::string kView25 = ViewName::CommonNewActivityView25;
  const std::string kView27 = ViewName::CommonNewActivityView27;

  template <class Row>
  std::vector<Row*> Rows(ListView* list) {
    // Rows are read only after the list has had a frame for each item and two to spare, so rows
    // that are built over several frames are there. A null list gets one frame and gives an empty
    // result.
    RunFrames(list ? list->GetCount() + 2 : 1);
    std::vector<Row*> out;
    for (int k = 1; list && k <= list->GetCount(); ++k) out.push_back(dynamic_cast<Row*>(list->GetItemAt(k)));
    return out;
  }
  static std::string RichOf(const XuiNodeList& nodes, const char* name) { return Plain(Find<RichText>(nodes, name)); }
  // A missing node reads as not shown. A false result therefore does not prove that the name
  // exists in the layout, and the node's own flag is read, not its parents'.
  static bool Shown(const XuiNodeList& nodes, const char* name) {
    Node* n = Find(nodes, name);
    return n && n->isVisible();
  }
  static std::string Image(const XuiNodeList& nodes, const char* name) {
    auto* img = Find<ImageView>(nodes, name);
    return img ? img->getTexturePath() : "<no image>";
  }
  void Tap(const XuiNodeList& nodes, const char* name) { TapNode(Find(nodes, name)); }
};

// ------------------------------------------------------------------ discount and give-flower packs

TEST_F(GiftPages, APackShowsItsNextStageOrItsLastSoldOutAndBuysByItsPlace) {
  // Pack 1 (first reward 30: image set 1) one stage bought, pack 2 (600: set 2) all three, pack 3
  // (item 24, not in the image table) none.
  Store(kView1, T::GiftDiscount, FestivalGiftDiscountRecord{.gift_list = {1, 3}}, GiftDiscountConfig{Pack(30), Pack(600), Pack(24)});
  auto* page = Make<DailyDiscountRender>(kView1, T::GiftDiscount, festival_shop_ui::kTable, festival_shop_ui::kDiscount);
  auto rows = Rows<CommonViewShopRender>(page->GetList());
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    int stage;
    bool sold_out;
    int set;
  };
  // The stage shown is the number bought plus one, held at the last: 1 gives stage 2, 3 stays at
  // stage 3 and is sold out, and the third pack, past the end of gift_list, counts as 0 bought and
  // shows stage 1. Its set is the fallback 1.
  const Want want[] = {{2, false, 1}, {3, true, 2}, {1, false, 1}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const XuiNodeList& n = rows[k]->node_t_list;
    EXPECT_EQ(rows[k]->GetAwardList()->GetCount(), 2) << k;
    EXPECT_EQ(RichOf(n, "rich_price"), std::to_string(100 * want[k].stage)) << k;
    EXPECT_EQ(Shown(n, "img_no"), want[k].sold_out) << k;
    EXPECT_EQ(Shown(n, "btn_buy"), !want[k].sold_out) << k;
    const std::string set = std::to_string(want[k].set);
    // The set number ends the picture names: set 2 gives 012 for the background, 002 for the
    // material and 002_title for the title.
    EXPECT_EQ(Image(n, "img_ba"), ResPath::GetFGiftSend("01" + set)) << k;
    EXPECT_EQ(Image(n, "img_material"), ResPath::GetFGiftSend("00" + set)) << k;
    EXPECT_EQ(Image(n, "img_title"), ResPath::GetFGiftSend("00" + set + "_title")) << k;
  }
  EXPECT_EQ(DailyDiscountImageSet(24), 1) << "an item the table does not list";
  // The request names the pack by its place from 1, not by stage or reward: the third row sends 3
  // although it offers stage 1.
  Tap(rows[0]->node_t_list, "btn_buy");
  Tap(rows[2]->node_t_list, "btn_buy");
  EXPECT_EQ(Requests(msg_type::CSReqBackstageActTenOp), (std::vector<Sent>{{4, 1, 0}, {4, 3, 0}}));
  EXPECT_EQ(Dot(kView1, T::GiftDiscount), 0) << "no red dot";
}

TEST_F(GiftPages, TheBabyFestivalsTitlesFollowThePacksPlace) {
  // Both packs have the same first reward, so titles chosen by reward would be equal; different
  // ones can come only from the place.
  Store(kView25, T::GiftDiscount, FestivalGiftDiscountRecord{}, GiftDiscountConfig{Pack(600), Pack(600)});
  auto* page = Make<DailyDiscountRender>(kView25, T::GiftDiscount, festival_shop_ui::kTable, festival_shop_ui::kDiscount);
  auto rows = Rows<CommonViewShopRender>(page->GetList());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Image(rows[0]->node_t_list, "img_title"), ResPath::GetFGiftSend("ltjs_1"));
  EXPECT_EQ(Image(rows[1]->node_t_list, "img_title"), ResPath::GetFGiftSend("ltjs_2"));
  EXPECT_EQ(Image(rows[1]->node_t_list, "img_ba"), ResPath::GetFGiftSend("012")) << "the background still follows the reward";
}

TEST_F(GiftPages, NoRecordShowsNoPacksAndAHiddenPageKeepsItsCountdown) {
  data().SetEndTime(kView1, 0);
  auto* page = Make<DailyDiscountRender>(kView1, T::GiftDiscount, festival_shop_ui::kTable, festival_shop_ui::kDiscount);
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  SetServerClock(1'800'000'000);
  // One day, one hour and 62 seconds ahead, which the text splits into 1 day, 1 hour, 1 minute and
  // 2 seconds.
  data().SetEndTime(kView1, 1'800'000'000 + 86400 + 3600 + 62);
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_discounts_time"), "剩余时间：1天1时1分2秒");
  page->SetVisible(false);
  // Thirty seconds pass while the page is hidden, and Update leaves the old text. Once shown
  // again, it works from the clock and not from the last text: 62 less 30 leaves 0 minutes and 32
  // seconds.
  Step(30);
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_discounts_time"), "剩余时间：1天1时1分2秒");
  page->SetVisible(true);
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_discounts_time"), "剩余时间：1天1时0分32秒");
}

TEST_F(GiftPages, TheFlowerQuestLineReadsTheSpecialListAndEqualCountsAsDone) {
  auto* page = Make<GiveFlowerRender>(kView14, T::GiveFlower, festival_shop_ui::kTable, festival_shop_ui::kGiveFlower);
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_give_flower"), "") << "no quest before the first record";
  struct Case {
    int64_t val, cfg;
    std::string want;
  };
  const Case cases[] = {{3, 5, "今日送花：3/5"}, {5, 5, "今日送花任务已完成"}, {7, 5, "今日送花任务已完成"}};
  for (const Case& c : cases) {
    Store(kView14, T::GiveFlower, FestivalGiftDiscountRecord{.gift_list = {1}, .nQuestVal = c.val, .nQuestCfg = c.cfg},
          GiftDiscountConfig{Pack(30), Pack(600)});
    EXPECT_EQ(data().GetSpecialList(kView14)[1].nQuestVal, c.val);
    Redeliver(*page);
    EXPECT_EQ(RichOf(page->GetNodeList(), "rich_give_flower"), c.want) << c.val << "/" << c.cfg;
  }
  auto rows = Rows<CommonViewShopRender>(page->GetList());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Image(rows[1]->node_t_list, "img_ba"), ResPath::GetFMotherDay("item_002"));
  EXPECT_EQ(Image(rows[1]->node_t_list, "img_material"), ResPath::GetFMotherDay("item_ma_002"));
  // The row class is the one of the discount page, but here it sends the flower event's message
  // with 3 and the pack's place, where the discount page sent 4 and the place.
  Tap(rows[1]->node_t_list, "btn_buy");
  EXPECT_EQ(Requests(msg_type::CSReqMotherDayOpt), (std::vector<Sent>{{3, 2, 0}}));
}

// ------------------------------------------------------------------ the daily pack

GiftBuyConfig DailyLevels() {
  GiftBuyConfig c;
  for (int day = 1; day <= 2; ++day) {
    std::vector<GiftBuyLevel> levels;
    // The first reward's count follows the level and the second's the day; level 2 has an old
    // price of 600 and a new one of 196 on both days.
    for (int lvl = 1; lvl <= 3; ++lvl) levels.push_back({{Item(23, lvl), Item(33, day)}, 300 * lvl, 98 * lvl});
    c.push_back(std::move(levels));
  }
  return c;
}

TEST_F(GiftPages, TheDailyPackShowsTodaysNextLevelOrItsLastSoldOut) {
  auto* page = Make<CommonGiftBuy>(kView27, T::GiftBuy, festival_shop_ui::kTable, festival_shop_ui::kDailyGift);
  EXPECT_FALSE(Shown(page->GetNodeList(), "btn_buy")) << "no config: nothing on sale shows";
  EXPECT_FALSE(Shown(page->GetNodeList(), "img_sold_out"));
  struct Case {
    int32_t open_day;
    std::vector<int32_t> bought;
    int level;
    bool sold_out;
    bool on_sale;
  };
  // bought holds one number for each day, and the level shown is that day's number plus one, held
  // at 3. With {3, 1} on day 2 it is level 2, at 600 and 196; day 1's entry would have given the
  // sold-out third.
  const Case cases[] = {
      {0, {1}, 2, false, true},     // no day in the message: day 1
      {2, {3, 1}, 2, false, true},  // day 2 reads its own entry
      {1, {3}, 3, true, true},      // all bought: the last, sold out
      {1, {5}, 3, true, true},      // more bought than there are
      {3, {0, 0, 0}, 0, false, false},  // a day without levels
  };
  for (const Case& c : cases) {
    Store(kView27, T::GiftBuy, FestivalGiftBuyRecord{c.open_day, c.bought}, DailyLevels());
    Redeliver(*page);
    RunFrames(3);
    const XuiNodeList& n = page->GetNodeList();
    EXPECT_EQ(Shown(n, "btn_buy"), c.on_sale && !c.sold_out) << c.open_day;
    EXPECT_EQ(Shown(n, "img_sold_out"), c.sold_out) << c.open_day;
    // The last case follows one that filled the list, so a count of 0 also shows that the rewards
    // of the earlier day are taken away.
    EXPECT_EQ(page->GetAwardList()->GetCount(), c.on_sale ? 2 : 0) << c.open_day;
    if (c.on_sale) {
      EXPECT_EQ(RichOf(n, "rich_old_price"), "原价：" + std::to_string(300 * c.level) + "元宝") << c.open_day;
      EXPECT_EQ(RichOf(n, "rich_new_price"), "现价：" + std::to_string(98 * c.level) + "元宝") << c.open_day;
    }
  }
  // The last case left no button to press, so a day with nothing bought is stored first. The
  // request carries 5 and neither day nor level.
  Store(kView27, T::GiftBuy, FestivalGiftBuyRecord{1, {}}, DailyLevels());
  Redeliver(*page);
  Tap(page->GetNodeList(), "btn_buy");
  EXPECT_EQ(Requests(msg_type::CSXianbaoReq), (std::vector<Sent>{{5, 0, 0}}));
}

// ------------------------------------------------------------------ New-Year shopping

NewYearShoppingConfig SevenDays() {
  NewYearShoppingConfig c;
  // Each day has its own showcase item, 21 to 27, and the same three goods. A good's numbers are
  // its personal limit, its original price, its special price and how many special buys it has.
  for (int d = 1; d <= 7; ++d)
    c.push_back({Item(20 + d), {{Item(30), 2, 100, 50, 3}, {Item(600), 2, 300, 150, 3}, {Item(308), 1, 800, 388, 1}}});
  return c;
}

TEST_F(GiftPages, NewYearShowcaseMarksDaysAndGoodsShowTheirLimitsAndBuyAtTheRightPrice) {
  auto* page = Make<NewYearShoppingRender>(kView11, T::NewYearShopping, festival_shop_ui::kTable, festival_shop_ui::kNewYearShopping);
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "no record: nothing drawn";
  EXPECT_FALSE(page->GetDay(1)->HasData());

  data().SetOpenDay(kView11, 3);
  // Each pair is what was bought of the good at that place and how many of its special buys are
  // used. The second good has a limit of 2 with 1 bought and 3 special buys with 2 used, so 1 of
  // each is left.
  FestivalNewYearShoppingRecord rec{.tBuyList = {{2, 3}, {1, 2}, {0, 5}}};
  Store(kView11, T::NewYearShopping, rec, SevenDays());
  Redeliver(*page);
  for (int d = 1; d <= 7; ++d) {
    ShoppingItemShowRender* day = page->GetDay(d);
    ASSERT_NE(day, nullptr);
    // State 3 is a day gone by, 2 today and 1 a day to come; with the open day at 3, days 1 and 2
    // read 3 and days 4 to 7 read 1.
    const int want = d < 3 ? 3 : d == 3 ? 2 : 1;
    EXPECT_EQ(day->GetState(), want) << d;
    EXPECT_EQ(RichOf(day->node_t_list, "rich_state"), want == 3 ? "已结束" : want == 2 ? "今日特惠" : "即将开启") << d;
    EXPECT_EQ(RichOf(day->node_t_list, "rich_num"), "第" + std::to_string(d) + "天");
  }
  auto rows = Rows<ShoppingRightItemRender>(page->GetList());
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    std::string limit;
    Color3B colour;
    std::string special_left;
  };
  // The first number is what is left, not what was bought, and it turns red at 0. Five special
  // buys against one configured stop at 0 and do not go below.
  const Want want[] = {{"个人限购：0/2", {0xff, 0x3c, 0x3c}, "特价剩余：0次"},
                       {"个人限购：1/2", {0x27, 0xee, 0x18}, "特价剩余：1次"},
                       {"个人限购：1/1", {0x27, 0xee, 0x18}, "特价剩余：0次"}};  // more special buys than configured
  for (size_t k = 0; k < rows.size(); ++k) {
    const XuiNodeList& n = rows[k]->node_t_list;
    EXPECT_EQ(RichOf(n, "rich_limit_num"), want[k].limit) << k;
    const auto& elements = Find<RichText>(n, "rich_limit_num")->getElements();
    ASSERT_GE(elements.size(), 2u);
    EXPECT_EQ(elements[1].color, want[k].colour) << k;
    EXPECT_EQ(RichOf(n, "rich_special_buy_left_num"), want[k].special_left) << k;
  }
  EXPECT_EQ(RichOf(rows[1]->node_t_list, "rich_original_price"), "原价：300元宝");
  EXPECT_EQ(RichOf(rows[1]->node_t_list, "rich_special_price"), "特价：150元宝");
  // Every good sends, the used-up one too; param 2 says whether a special price is left.
  for (ShoppingRightItemRender* row : rows) Tap(row->node_t_list, "btn_buy");
  EXPECT_EQ(Requests(msg_type::CSReqSpringFestival), (std::vector<Sent>{{8, 1, 0}, {8, 2, 1}, {8, 3, 0}}));

  // A day without a config day: the showcase, no goods.
  data().SetOpenDay(kView11, 9);
  Store(kView11, T::NewYearShopping, rec, SevenDays());
  Redeliver(*page);
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_EQ(page->GetDay(7)->GetState(), 3);
}

}  // namespace gift_pages_test
