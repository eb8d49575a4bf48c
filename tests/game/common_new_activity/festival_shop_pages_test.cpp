// The flash sale and the points exchange on their shipped layouts, fed through the real store:
// the rows the server's buy list names, the price, count and limit lines, the refresh with its
// confirmation, the pool preview, the countdown on the manual clock, the quantity stepper with
// its keypad, the requests and the exchange's red dot; and the shop pieces of the page kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/person_record_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_shop_pages.h"
#include "game/common_new_activity/fiesta_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/num_keypad.h"

namespace shop_pages_test {

// Shortens the tables below to an id, with type 0 and a single piece unless a count is given.
AwardEntry Item(int id, int count = 1) { return AwardEntry{.type = 0, .id = id, .count = count}; }

FlashSaleConfig Pool() {
  FlashSaleConfig c;
  c.refreshYb = 50;
  // A row reads item, old price, price, purchase limit and money type. An old price of -1 means
  // there is none, and an empty limit means unlimited. The buy list's keys are places in this list
  // counted from 1, so key 2 is item 502 at 30 with a limit of 3.
  c.list = {{Item(501), 100, 60, 2, -1}, {Item(502), -1, 30, 3, 1}, {Item(503), 500, 288, std::nullopt, -1}, {Item(900), 200, 120, 1, 4}};
  return c;
}

class ShopPages : public FestivalPageFixture {
 protected:
  const std::string kView6 = ViewName::CommonNewActivityView6;
  const std::string kView17 = ViewName::CommonNewActivityView17;
  // The server types of the flash sale in view 6 and the exchange in view 17 (their keys' places
  // in the shipped tables).
  static constexpr int kFlashType6 = 5;
  // These type numbers come back as the first value of each request the tests compare.
  static constexpr int kExchangeType17 = 6;

  // The page draws from what the store holds when it is made. A test that stores afterwards has to
  // call Redeliver before it reads the page again.
  ShopDiscountRender* FlashPage() {
    return Make<ShopDiscountRender>(kView6, T::ShopDiscount, festival_shop_ui::kTable, festival_shop_ui::kFlashSale);
  }
  ShopDiscountThreeRender* ExchangePage() {
    return Make<ShopDiscountThreeRender>(kView17, T::ShopDiscountThree, festival_shop_ui::kTable, festival_shop_ui::kExchange);
  }
  template <class Row>
  std::vector<Row*> Rows(ListView* grid) {
    // The frames let the grid fill before its items are read, and more rows get more frames. A
    // null grid runs one frame and gives an empty list.
    RunFrames(grid ? grid->GetCount() + 2 : 1);
    std::vector<Row*> out;
    // GetItemAt counts from 1. A row of another type stays in the list as nullptr, so the size
    // still equals the grid's count.
    for (int k = 1; grid && k <= grid->GetCount(); ++k) out.push_back(dynamic_cast<Row*>(grid->GetItemAt(k)));
    return out;
  }
  static std::string RichOf(const XuiNodeList& nodes, const char* name) { return Plain(Find<RichText>(nodes, name)); }
  static std::string LabelOf(const XuiNodeList& nodes, const char* name) {
    auto* l = Find<Label>(nodes, name);
    // The stand-out text makes a missing node fail the comparison readably, and keeps it apart
    // from a label that is there but empty.
    return l ? l->getString() : "<no label>";
  }
  // A node that cannot be found counts as not shown, the same as a hidden one.
  static bool Shown(const XuiNodeList& nodes, const char* name) {
    Node* n = Find(nodes, name);
    return n && n->isVisible();
  }
  void Tap(const XuiNodeList& nodes, const char* name) { TapNode(Find(nodes, name)); }
};

// ------------------------------------------------------------------ the kit's shop pieces

TEST(ShopKit, LimitedRowTextLeftNeverBelowZeroAndShownOnlyWithBoth) {
  const LimitedRowTexts texts{.left = "left %d", .none = "none"};
  // with_limit fills the second "%d" with the limit, and the two colours choose the wrapping by
  // whether anything is left: 5 allowed and 2 bought give "3/5" in 36FF00, 7 bought give "0/5" in
  // FF3C3C.
  const LimitedRowTexts coloured{.left = "%d/%d", .left_colour = "36FF00", .none_colour = "FF3C3C", .with_limit = true};
  struct Case {
    std::optional<int64_t> limit, bought;
    const LimitedRowTexts* t;
    // No value means the row has no such line at all, which differs from an empty text.
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {5, 2, &texts, "left 3"},
      {5, 5, &texts, "none"},
      {5, 9, &texts, "none"},  // more bought than allowed: 0 left
      {std::nullopt, 2, &texts, std::nullopt},
      {5, std::nullopt, &texts, std::nullopt},
      {5, 2, &coloured, "{wordcolor;36FF00;3/5}"},
      {5, 7, &coloured, "{wordcolor;FF3C3C;0/5}"},  // no `none`: the left text with 0
  };
  // The -1 only prints an absent number in the failure message; the function itself gets the empty
  // optional.
  for (const Case& c : cases) EXPECT_EQ(LimitedRowText(c.limit, c.bought, *c.t), c.want) << c.limit.value_or(-1) << "/" << c.bought.value_or(-1);
  EXPECT_EQ(LimitedRowLeft(2, 3), 0);
}

TEST(ShopKit, StageShowOfAPack) {
  struct Case {
    int stages, bought;
    StageShown want;
  };
  // The wanted values are the stage shown, the stages left and whether the pack is sold out. The
  // stage is the one after those bought, held at the last: with 3 stages, 2 bought show stage 3
  // with 1 left, and 3 bought would show stage 4 but stay at 3.
  const Case cases[] = {
      {3, 0, {1, 3, false}}, {3, 2, {3, 1, false}}, {3, 3, {3, 0, true}},
      {3, 4, {3, 0, true}},  // more bought than stages: sold out on the last
      {1, 0, {1, 1, false}}, {1, 1, {1, 0, true}},
      {0, 0, {0, 0, true}},  // no stages: sold out at 0
  };
  for (const Case& c : cases) EXPECT_EQ(StageShow(c.stages, c.bought), c.want) << c.stages << " stages, " << c.bought << " bought";
}

TEST(ShopKit, QuantityStepperBounds) {
  struct Case {
    const char* what;
    // `affordable` is where Max lands, as far as the cap allows, and `cap` is where Plus stops.
    // With 25 points at 10 a piece, affordable is 25 / 10 = 2; a limit of 5 with 2 bought makes
    // the cap 3.
    int64_t affordable, cap;
    std::vector<char> presses;  // m max, + plus, - minus
    int64_t want;
  };
  const Case cases[] = {
      {"limit 5 bought 2, 25 points at 10: max", 2, 3, {'m'}, 2},
      {"the same: plus goes past the points to the limit", 2, 3, {'m', '+', '+'}, 3},
      {"no limit, 25 points at 10: plus stops at 2", 2, 2, {'+', '+', '+'}, 2},
      {"gold row, 95 gold at 10: max", 9, 999, {'m'}, 9},
      {"minus at 0 stays 0", 2, 3, {'-'}, 0},
      {"a cap below 0 counts as 0", 5, -2, {'m', '+'}, 0},
  };
  for (const Case& c : cases) {
    QuantityStepper s;
    // The bounds go in before any press, because each press is clamped against them.
    s.SetBounds(c.affordable, c.cap);
    for (char p : c.presses) {
      if (p == 'm') s.Max();
      else if (p == '+') s.Plus();
      else s.Minus();
    }
    EXPECT_EQ(s.Value(), c.want) << c.what;
  }
  QuantityStepper s;
  // Affordable is 0 here, yet a typed number is still taken up to 999: typing is held by the cap
  // alone, not by what the player can pay.
  s.SetBounds(0, 999);
  EXPECT_EQ(s.Typed(5000), 999) << "never above what a keypad takes";
  s.SetBounds(0, 4);
  EXPECT_EQ(s.Typed(7), 4);
  EXPECT_EQ(s.Typed(-3), 0);
}

TEST(ShopKit, FormatSecond2HMSWritesHoursUncapped) {
  EXPECT_EQ(TimeUtil::FormatSecond2HMS(65), "00:01:05");
  EXPECT_EQ(TimeUtil::FormatSecond2HMS(0), "00:00:00");
  // 30 hours stay 30 and do not turn into a day and 6 hours, so long countdowns keep their full
  // length.
  EXPECT_EQ(TimeUtil::FormatSecond2HMS(30 * 3600 + 7), "30:00:07");
}

// ------------------------------------------------------------------ the flash sale

TEST_F(ShopPages, FlashSaleRowsAreTheBuyListsKeysWithTheirPriceAndCountLines) {
  // Key 9 names no pool row and makes none; keys come in ascending order.
  FestivalShopDiscountRecord rec{.tBuyData = {{4, {1, 14}}, {1, {2, 11}}, {2, {0, 12}}, {3, {0, 13}}, {9, {0, 19}}}};
  // In the record each key maps to the number already bought and the offer's own number, so {1,
  // {2, 11}} is pool row 1, bought twice, offer 11. Row 1 allows 2, which is why it shows as sold
  // out.
  Store(kView6, T::ShopDiscount, rec, Pool());
  EXPECT_EQ(Dot(kView6, T::ShopDiscount), 0) << "the flash sale has no red dot";
  ShopDiscountRender* page = FlashPage();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_limit_shop_cost"), "刷新花费：50元宝");
  // Five keys went in and four rows come out, since key 9 lies past the end of the four-row pool.
  auto rows = Rows<CommonLimitShopItemRender>(page->GetGrid());
  ASSERT_EQ(rows.size(), 4u);
  struct Want {
    // The offer's number from the buy list, not the row's place. It is what a buy request carries.
    int nNum;
    std::string old_line;
    bool old_icon;
    std::string new_line;
    std::string icon;
    std::optional<std::string> left;  // nothing: the count line hidden
  };
  // The icon follows the money type: 1 and 4 give money_1 and money_4, and -1 gives money_3. Key 2
  // has no old price, so its line says so and its icon is hidden; it allows 3 with 0 bought, which
  // leaves 3.
  const Want want[] = {
      {11, "原价：100", true, "现价：60元宝", ResPath::GetFCommon("money_3"), "已售罄"},  // bought 2 of 2
      {12, "原价：无", false, "现价：30元宝", ResPath::GetFCommon("money_1"), "剩余：3"},
      {13, "原价：500", true, "现价：288元宝", ResPath::GetFCommon("money_3"), std::nullopt},  // no limit: no count line
      {14, "原价：200", true, "现价：120元宝", ResPath::GetFCommon("money_4"), "已售罄"},
  };
  for (size_t k = 0; k < rows.size(); ++k) {
    ASSERT_NE(rows[k], nullptr);
    const XuiNodeList& n = rows[k]->node_t_list;
    EXPECT_EQ(rows[k]->GetData().AsObject<FlashSaleItem>()->nNum, want[k].nNum) << k;
    EXPECT_EQ(RichOf(n, "rich_old_price"), want[k].old_line) << k;
    EXPECT_EQ(Shown(n, "img_old_price"), want[k].old_icon) << k;
    EXPECT_EQ(RichOf(n, "rich_new_price"), want[k].new_line) << k;
    // The hidden old-price icon of key 2 has its texture checked as well, so the row must set the
    // image whether or not it is shown.
    EXPECT_EQ(Find<ImageView>(n, "img_old_price")->getTexturePath(), want[k].icon) << k;
    EXPECT_EQ(Find<ImageView>(n, "img_new_price")->getTexturePath(), want[k].icon) << k;
    EXPECT_EQ(Shown(n, "rich_left_count"), want[k].left.has_value()) << k;
    // With no limit the line is only required to be hidden; whatever text it may hold is not
    // compared.
    if (want[k].left) {
      EXPECT_EQ(RichOf(n, "rich_left_count"), *want[k].left) << k;
    }
    const ItemConfigRecord* cfg = ItemData::Config(rows[k]->GetData().AsObject<FlashSaleItem>()->item.id);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(LabelOf(n, "lbl_item_name"), cfg->name) << k;
  }

  // A used-up row still sends its buy; the server answers.
  Tap(rows[0]->node_t_list, "btn_limit_buy");
  Tap(rows[3]->node_t_list, "btn_limit_buy");
  // A request reads page type, action and offer number. Action 2 goes with a buy, and the refresh
  // test below expects action 1.
  EXPECT_EQ(Requests(msg_type::CSGoodGiftReq), (std::vector<Sent>{{kFlashType6, 2, 11}, {kFlashType6, 2, 14}}));
}

TEST_F(ShopPages, FlashSaleCostFollowsTheViewsConfigAndIsWrittenOnceItArrives) {
  EXPECT_EQ(FiestaData::GetLimitShopCost(kView6), 0) << "no config stored yet";
  // The page is made before any config is stored, so it has to draw with a cost of 0 and no rows
  // instead of failing.
  ShopDiscountRender* page = FlashPage();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_limit_shop_cost"), "刷新花费：0元宝");
  EXPECT_EQ(page->GetGrid()->GetCount(), 0);
  FlashSaleConfig c = Pool();
  c.refreshYb = 80;
  Store(kView6, T::ShopDiscount, FestivalShopDiscountRecord{}, c);
  EXPECT_EQ(FiestaData::GetLimitShopCost(kView6), 80);
  EXPECT_EQ(FiestaData::GetLimitShopCost(ViewName::CommonNewActivityView4), 0) << "another view's cost is its own";
  // Storing alone does not prove the page follows; handing the data over again makes it redraw.
  Redeliver(*page);
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_limit_shop_cost"), "刷新花费：80元宝");
  // Later redraws leave it as it is.
  c.refreshYb = 120;
  // The store now holds 120, but the line must keep the 80 it was given when the config first
  // arrived.
  Store(kView6, T::ShopDiscount, FestivalShopDiscountRecord{}, c);
  Redeliver(*page);
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_limit_shop_cost"), "刷新花费：80元宝");
}

TEST_F(ShopPages, FlashSaleCountdownRunsOnlyWhileShownAndNeverBelowZero) {
  SetServerClock(1'800'000'000);
  // The refresh time is set from the same clock the game reads, so the distance is 65 seconds
  // whatever that clock counts from.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  Store(kView6, T::ShopDiscount, FestivalShopDiscountRecord{.tBuyData = {{1, {0, 1}}}, .nextTime = now + 65}, Pool());
  ShopDiscountRender* page = FlashPage();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "") << "first written at the first tick";
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:01:05");
  Step(5);
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:01:00");
  // Another tab shown: the text stays.
  page->SetVisible(false);
  Step(10);
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:01:00");
  page->SetVisible(true);
  // 5 and 10 seconds have passed, so 65 - 15 = 50. The time left is worked out from the clock at
  // each update and not counted down by ticks, so the hidden spell is not lost.
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:00:50");
  // Past the refresh time: zero, and nothing is sent.
  Step(120);
  // The clock is now 135 seconds on, 70 past the refresh time, and the difference must be held at
  // 0.
  page->Update();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_refresh_limit_shop"), "距下次刷新：00:00:00");
  EXPECT_TRUE(Requests(msg_type::CSGoodGiftReq).empty());
}

TEST_F(ShopPages, RefreshAsksFirstAndTheTickedBoxSkipsLaterQuestions) {
  Store(kView6, T::ShopDiscount, FestivalShopDiscountRecord{.tBuyData = {{1, {0, 1}}}}, Pool());
  ShopDiscountRender* page = FlashPage();
  // Presses refresh and waits until the dialog is open and its OK button exists, since the taps
  // below need that widget. It gives nullptr when no dialog comes, and the callers assert on that
  // before using it.
  auto open_alert = [&]() -> Alert* {
    Tap(page->GetNodeList(), "btn_refresh_limitshop");
    Alert* a = page->GetConfirm().GetAlert();
    if (!a || !RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }, 5)) return nullptr;
    return a;
  };
  // Cancel sends nothing.
  Alert* alert = open_alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetLableString(), "是否花费元宝刷新限时商品？");
  TapNode(alert->GetWidget("btn_alert_cancel"));
  RunFrames(2);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_TRUE(Requests(msg_type::CSGoodGiftReq).empty());
  // OK sends (1, 1); the same alert is reused.
  ASSERT_EQ(open_alert(), alert);
  TapNode(alert->GetWidget("btn_alert_ok"));
  RunFrames(2);
  EXPECT_EQ(Requests(msg_type::CSGoodGiftReq), (std::vector<Sent>{{kFlashType6, 1, 1}}));
  // OK alone must not turn the question off; the box has to be ticked as well.
  EXPECT_FALSE(page->GetConfirm().Skips()) << "the box was not ticked";
  // Ticked, then OK: later refreshes send without the dialog.
  ASSERT_EQ(open_alert(), alert);
  TapNode(alert->GetWidget("img_check_box"));
  TapNode(alert->GetWidget("btn_alert_ok"));
  RunFrames(2);
  EXPECT_TRUE(page->GetConfirm().Skips());
  // The button is tapped directly because open_alert would wait for a dialog that must not come.
  Tap(page->GetNodeList(), "btn_refresh_limitshop");
  RunFrames(2);
  EXPECT_FALSE(alert->IsOpen());
  // The requests add up over the whole test: one from the plain OK, one from the ticked OK and one
  // sent without asking.
  EXPECT_EQ(Requests(msg_type::CSGoodGiftReq), (std::vector<Sent>{{kFlashType6, 1, 1}, {kFlashType6, 1, 1}, {kFlashType6, 1, 1}}));
}

TEST_F(ShopPages, ThePoolLinkPreviewsTheWholePoolAsGoods) {
  // One offer on sale, four in the pool: the preview shows all four.
  Store(kView6, T::ShopDiscount, FestivalShopDiscountRecord{.tBuyData = {{2, {0, 1}}}}, Pool());
  ShopDiscountRender* page = FlashPage();
  ASSERT_NE(page->GetLink(), nullptr);
  ASSERT_NE(PersonRecordTip::Instance, nullptr);
  page->OnClickLink();
  // The mode and the list are read straight after the click, while the window itself may need some
  // frames to open and is waited for last.
  EXPECT_EQ(PersonRecordTip::Instance->GetMode(), PersonRecordTip::kModeGoods);
  ASSERT_EQ(PersonRecordTip::Instance->GetList().size(), 4u);
  EXPECT_TRUE(RunUntil([] { return PersonRecordTip::Instance->IsOpen(); }, 5));
}

// ------------------------------------------------------------------ the points exchange

ExchangeConfig ExchangeRows() {
  // A row reads item, price, whether it is paid in gold, and the purchase limit, where 0 means
  // unlimited. Price 0 in the last row is there for the edge cases of the red dot and the stepper.
  return {{Item(23), 10, false, 5}, {Item(33), 10, false, 0}, {Item(2552), 10, true, 0}, {Item(301), 0, false, 3}};
}

TEST_F(ShopPages, ExchangeRowsLinesAndTheirRedDot) {
  FestivalShopDiscountThreeRecord rec{.nMycount = 25, .tBuyData = {{1, {2, 21}}, {2, {0, 22}}, {3, {0, 23}}, {4, {3, 24}}}};
  Store(kView17, T::ShopDiscountThree, rec, ExchangeRows());
  // Row 1 is limited with purchases left and within the points; row 2 unlimited never counts;
  // row 4's price 0 is within the points but nothing is left.
  EXPECT_EQ(Dot(kView17, T::ShopDiscountThree), 1);
  ShopDiscountThreeRender* page = ExchangePage();
  EXPECT_EQ(RichOf(page->GetNodeList(), "rich_my_count"), "我的积分：25");
  auto rows = Rows<ShopItemThreeRender>(page->GetGrid());
  ASSERT_EQ(rows.size(), 4u);
  struct Want {
    bool gold_icon;
    std::string price;
    bool limit_shown;
    std::string limit;
  };
  // Points prices carry the unit in their text, the gold price is a bare number beside its icon,
  // and price 0 writes nothing. The limit line shows what is left over the limit: 5 - 2 gives 3/5,
  // and 3 - 3 gives 0/3.
  const Want want[] = {{false, "10积分", true, "限购：3/5"}, {false, "10积分", false, ""}, {true, "10", false, ""}, {false, "", true, "限购：0/3"}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const XuiNodeList& n = rows[k]->node_t_list;
    EXPECT_EQ(Shown(n, "img_yuanbao"), want[k].gold_icon) << k;
    EXPECT_EQ(RichOf(n, "rich_price"), want[k].price) << k;
    EXPECT_EQ(Shown(n, "rich_limit_count"), want[k].limit_shown) << k;
    if (want[k].limit_shown) {
      EXPECT_EQ(RichOf(n, "rich_limit_count"), want[k].limit) << k;
    }
    EXPECT_EQ(LabelOf(n, "lbl_buy_num"), "0") << k;
  }
  // The colour tells the two states apart: 36ff00 while purchases are left, ff3c3c once there are
  // none.
  EXPECT_EQ(Find<RichText>(rows[0]->node_t_list, "rich_limit_count")->getElements().front().color, (Color3B{0x36, 0xff, 0x00}));
  EXPECT_EQ(Find<RichText>(rows[3]->node_t_list, "rich_limit_count")->getElements().front().color, (Color3B{0xff, 0x3c, 0x3c}));

  struct DotCase {
    std::optional<int64_t> points;
    std::map<int32_t, FestivalShopBuyEntry> buys;
    int want;
  };
  // The dot counts rows, not pieces. A row without a buy entry counts as 0 bought, so with 9
  // points only row 4 qualifies; with 100 points row 1 has one left and row 4 has three, which
  // makes 2. Without points even the price of 0 does not count.
  const DotCase dots[] = {
      {std::nullopt, {{1, {0, 1}}}, 0},  // no points in the record
      {9, {}, 1},                        // row 4's price 0 with 3 left
      {10, {{1, {5, 1}}, {4, {3, 4}}}, 0},
      {100, {{1, {4, 1}}}, 2},
  };
  for (const DotCase& c : dots) {
    Store(kView17, T::ShopDiscountThree, FestivalShopDiscountThreeRecord{c.points, c.buys}, ExchangeRows());
    EXPECT_EQ(Dot(kView17, T::ShopDiscountThree), c.want) << c.points.value_or(-1);
  }
}

TEST_F(ShopPages, TheStepperAtTheRowsButtonsSendsTheQuantityAndARedrawResetsIt) {
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 95);
  FestivalShopDiscountThreeRecord rec{.nMycount = 25, .tBuyData = {{1, {2, 21}}, {2, {0, 22}}, {3, {0, 23}}, {4, {0, 24}}}};
  Store(kView17, T::ShopDiscountThree, rec, ExchangeRows());
  ShopDiscountThreeRender* page = ExchangePage();
  auto rows = Rows<ShopItemThreeRender>(page->GetGrid());
  ASSERT_EQ(rows.size(), 4u);
  const XuiNodeList& limited = rows[0]->node_t_list;
  // Limit 5, bought 2, price 10, 25 points: max 2, plus to 3 and no further.
  Tap(limited, "btn_max");
  EXPECT_EQ(LabelOf(limited, "lbl_buy_num"), "2");
  Tap(limited, "btn_add");
  Tap(limited, "btn_add");
  EXPECT_EQ(LabelOf(limited, "lbl_buy_num"), "3");
  // Three pieces come to 30 of the 25 points, and the row sends them all the same.
  Tap(limited, "btn_limit_buy");
  // Unlimited, 25 points: plus stops at 2.
  const XuiNodeList& unlimited = rows[1]->node_t_list;
  for (int k = 0; k < 3; ++k) Tap(unlimited, "btn_add");
  EXPECT_EQ(LabelOf(unlimited, "lbl_buy_num"), "2");
  // Gold row at 10 with 95 gold: max 9, plus can reach 999 (the gold is the server's to check).
  const XuiNodeList& gold = rows[2]->node_t_list;
  Tap(gold, "btn_max");
  // 95 / 10 is rounded down to 9, so the last 5 gold buy nothing.
  EXPECT_EQ(LabelOf(gold, "lbl_buy_num"), "9");
  // Price 0: nothing affordable, no division; minus at 0 stays 0 and the exchange sends nothing.
  const XuiNodeList& free_row = rows[3]->node_t_list;
  Tap(free_row, "btn_max");
  Tap(free_row, "btn_jian");
  EXPECT_EQ(LabelOf(free_row, "lbl_buy_num"), "0");
  Tap(free_row, "btn_limit_buy");
  // Only the first row's tap got through, as page type, offer number and quantity. The free row's
  // quantity was 0.
  EXPECT_EQ(Requests(msg_type::CSDragonBoatReq), (std::vector<Sent>{{kExchangeType17, 21, 3}}));
  // The quantity stays after the exchange, until the next redraw.
  EXPECT_EQ(rows[0]->GetBuyNum(), 3);
  Redeliver(*page);
  // The rows are fetched again because the redraw may have replaced those the old pointers name.
  rows = Rows<ShopItemThreeRender>(page->GetGrid());
  EXPECT_EQ(rows[0]->GetBuyNum(), 0);
  EXPECT_EQ(LabelOf(rows[0]->node_t_list, "lbl_buy_num"), "0");
  Tap(rows[0]->node_t_list, "btn_limit_buy");
  EXPECT_EQ(Requests(msg_type::CSDragonBoatReq).size(), 1u) << "0 pieces send nothing";
}

TEST_F(ShopPages, TheKeypadsNumberIsCappedByTheRow) {
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 95);
  FestivalShopDiscountThreeRecord rec{.nMycount = 25, .tBuyData = {{1, {2, 21}}, {3, {0, 23}}}};
  Store(kView17, T::ShopDiscountThree, rec, ExchangeRows());
  ShopDiscountThreeRender* page = ExchangePage();
  auto rows = Rows<ShopItemThreeRender>(page->GetGrid());
  // The record names keys 1 and 3 only, so index 1 in the cases is the gold row and not the second
  // exchange row.
  ASSERT_EQ(rows.size(), 2u);
  struct Case {
    size_t row;
    std::vector<int> digits;
    std::string want;
  };
  // In the first row 8 is cut to 3, since 5 - 2 purchases are left. The next case types 2 into the
  // same row and must read 2, so a new entry replaces the old quantity and is not added to it. The
  // gold row takes 999 although 95 gold pay for only 9.
  const Case cases[] = {
      {0, {8}, "3"},           // limit 5, bought 2: the cap 3
      {0, {2}, "2"},
      {1, {5, 0, 0, 0}, "999"},  // the keypad holds 999 at most
  };
  for (const Case& c : cases) {
    rows[c.row]->OnClickEdit();
    NumKeypad* pad = rows[c.row]->GetKeypad();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->IsOpen());
    for (int d : c.digits) pad->PressDigit(d);
    // The number reaches the row's label on OK, so the label is read only after this press.
    pad->PressOk();
    EXPECT_EQ(LabelOf(rows[c.row]->node_t_list, "lbl_buy_num"), c.want) << c.row;
  }
}

}  // namespace shop_pages_test
