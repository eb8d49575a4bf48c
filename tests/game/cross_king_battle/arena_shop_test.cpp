// The arena window's score shop tab over the shipped layouts: the first row chosen, the limit by
// the holding and what is left of a limited row, the quantity within 0 and the limit, the purchase
// only of something, a score change redrawing the chosen row, goods without a config, a free row
// and a row without a price; and the row render's sub-layouts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/core/module_registry.h"
#include "config/server/bag_tables.h"
#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/shop/shop_ctrl.h"
#include "king_battle_host.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/shop_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr int kArenaScore = 207;  // the arena shop score's award kind
constexpr int kGold = 4;          // yuanbao, a money bar kind

// Rows: 1 unlimited at 100 (formerly 150), 2 limited to 5 at 100, 3 limited to 5 at 10, 4 goods without a config,
// 5 free, 6 in gold, 7 without a price.
class ArenaShop : public KingBattleHost {
 protected:
  // The fake shop and item tables go in before the HUD is built and before a window can open, so
  // that nothing is drawn from other data. A ShopCtrl is made only when none exists yet; the shop
  // data is used straight after. The score comes last, because setting it also runs frames.
  ArenaShop() {
    if (!ShopCtrl::Instance) shop_ = std::make_unique<ShopCtrl>();
    // A negative price leaves the row's price list empty, while 0 makes a real entry priced at 0;
    // rows 7 and 5 depend on that difference. A limit of 0 leaves singleBuyLimit unset. Only row 1
    // gets a former price, 150.
    auto row = [](int id, int item, int price, int limit, int kind = kArenaScore) {
      ShopCfgRow r;
      r.id = id;
      r.item = item;
      r.buyOnceCount = 2;
      if (price >= 0) r.prices = {ShopPrice{kind, price, 1, id == 1 ? 150 : 0}};
      if (limit > 0) r.singleBuyLimit = limit;
      return r;
    };
    ShopData::Instance->SetShopCfg(CrossKingBattleView::kShopType,
                                   {row(1, 561, 100, 0), row(2, 603, 100, 5), row(3, 604, 10, 5), row(4, 999999, 100, 0),
                                    row(5, 605, 0, 0), row(6, 701, 50, 0, kGold), row(7, 711, -1, 0)});
    ShopData::Instance->SetBuyCountData({});
    // The shared table is kept for the destructor to put back. The rows below are added to a copy,
    // since the table itself is const and may be held elsewhere.
    saved_items_ = StdItems;
    ItemRowTable items = StdItems ? *StdItems : ItemRowTable{};
    // Row 4's item 999999 is left out of this list, which is what makes it the goods without a
    // config.
    for (int id : {561, 603, 604, 605, 701, 711}) {
      ItemConfigRecord r;
      r.id = id;
      r.name = "货物" + std::to_string(id);
      r.icon = id;
      items[id] = r;
    }
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    if (!ItemData::Instance) items_ = std::make_unique<ItemData>();
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
    Score(350);
  }
  // The fixture's ItemData goes first, while the table it was created over is still installed;
  // only then does the former table return. The ShopCtrl follows with the members, after this
  // body.
  ~ArenaShop() override {
    items_.reset();
    StdItems = saved_items_;
  }
  CrossKingBattleView& arena() { return *king().GetView(); }
  // Stores the holding of the arena currency and runs two frames, so that widgets read afterwards
  // show the new amount.
  void Score(int64_t n) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE, n);
    RunFrames(2);
  }
  // The tab is loaded over several frames, so both the loaded index and the grid are awaited
  // before a test touches a widget. A failed ASSERT here leaves only this helper, not the calling
  // test.
  void OpenShop() {
    ViewManager::Instance->Open(ViewName::CrossKingBattle, TabIndex::cross_king_shop);
    ASSERT_TRUE(RunUntil([&] { return arena().IsLoadedIndex(TabIndex::cross_king_shop) && arena().GetShopGrid(); }));
    RunFrames(2);
  }
  // Chooses the row of `id` as a tap on it does.
  void Choose(int id) {
    // The data list counts from 0 and SelectIndex from 1: id 3 sits at k = 2 and is selected as 3.
    // An id that is not in the list selects nothing.
    const auto& rows = arena().GetShopGrid()->GetDataList();
    for (size_t k = 0; k < rows.size(); ++k)
      if (rows[k].AsObject<ShopCfgRow>()->id == id) arena().GetShopGrid()->SelectIndex(static_cast<int>(k) + 1);
    RunFrames(1);
  }
  // 0 stands for no chosen row; the rows' ids begin at 1, so the two cannot be confused.
  int Chosen() { return arena().GetShopSelectRow() ? arena().GetShopSelectRow()->id : 0; }
  void Tap(const char* name, int times = 1) {
    for (int k = 0; k < times; ++k) TapNode(arena().GetWidget(name));
    RunFrames(1);
  }
  // Purchases sent so far, in order, as row id, quantity and item id. The list grows through a
  // test, so a test with several purchases compares its size before and after a tap.
  std::vector<std::tuple<int, int, int>> Bought() {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& r : sink().Sent<CSBuyItemFromStore>()) out.emplace_back(r.buy_id, r.buy_count, r.item_id);
    return out;
  }
  // Joins the text of the runs and drops their colours. A null node or one of another type gives
  // an empty string instead of a crash.
  static std::string RichOf(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  static std::string LabelOf(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    return label ? label->getString() : "";
  }
  // Builds the expected limit line through the same format and markup parser, keeping only the
  // text, so that it can be compared with what RichOf reads from the widget.
  static std::string Limit(const char* key, int bought, int limit) {
    std::string out;
    for (const auto& run : RichTextUtil::Parse(Language::Instance->Format("CrossKingBattle", key, bought, limit), kWhite3B))
      out += run.text;
    return out;
  }

  // Empty when a ShopCtrl existed before the fixture, which then neither owns nor deletes it.
  std::unique_ptr<ShopCtrl> shop_;
  std::unique_ptr<ItemData> items_;
  std::shared_ptr<const ItemRowTable> saved_items_;
};

TEST_F(ArenaShop, TheFirstRowIsChosenAndThePlusStopsAtWhatTheHoldingPays) {
  OpenShop();
  EXPECT_EQ(arena().GetShopGrid()->GetCount(), 7);
  ASSERT_EQ(Chosen(), 1);
  EXPECT_EQ(arena().GetShopSelectCell()->GetCellItem().item_id, 561);
  EXPECT_EQ(LabelOf(arena().GetWidget("text_select_name")), "货物561");
  EXPECT_FALSE(arena().GetWidget("rich_limit_num")->isVisible()) << "no limit, no line";
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_cost_price")), "100");
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_have_price")), "350");
  EXPECT_EQ(dynamic_cast<ImageView*>(arena().GetWidget("img_money1"))->getTexturePath(), ShopData::GetMoneyTypeIcon(kArenaScore));
  EXPECT_EQ(arena().GetShopLimit(), 3) << "350 / 100";
  EXPECT_EQ(arena().GetShopNum(), 1);
  // Starting from 1, four taps would reach 5; the limit of 3 (350 / 100 rounded down) stops them.
  Tap("btn_plus", 4);
  EXPECT_EQ(arena().GetShopNum(), 3) << "held at the limit";
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_buy_num")), "3");
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_cost_price")), "100") << "the unit price stays";
  // Four taps down from 3 would give -1, so this passes the lower bound as well as reaching it.
  Tap("btn_sub", 4);
  EXPECT_EQ(arena().GetShopNum(), 0) << "held at 0";
  Tap("btn_buy");
  EXPECT_TRUE(Bought().empty()) << "a quantity of 0 buys nothing";
  Tap("btn_plus", 2);
  Tap("btn_buy");
  // Row 1, quantity 2, item 561. The quantity counts purchases: multiplied by the row's
  // buyOnceCount of 2 it would be 4.
  EXPECT_EQ(Bought(), (std::vector<std::tuple<int, int, int>>{{1, 2, 561}}));
}

TEST_F(ArenaShop, LimitedRowsCountWhatIsLeftAndUnpayableRowsSellNothing) {
  OpenShop();
  struct Case {
    int id;
    int bought;
    int64_t score;
    int limit;
    const char* line;  // nullptr: no limit line
  };
  // The limit is the smaller of what the score pays and what is left. The first case has 1000 /
  // 100 = 10 against 5 - 2 = 3, so 3; the fourth has 20 / 10 = 2 against 5 - 1 = 4, so 2. In the
  // third case 5 - 7 would be -2 and is held at 0.
  const Case cases[] = {
      {2, 2, 1000, 3, "LeftFashionCount"},     // money for 10, 3 left
      {2, 5, 1000, 0, "LeftFashionCountZero"},  // all bought
      {2, 7, 1000, 0, "LeftFashionCountZero"},  // more recorded than allowed: none left, not negative
      {3, 1, 20, 2, "LeftFashionCount"},       // the holding decides
      {1, 0, 99, 0, nullptr},                  // cannot pay one unit
      {5, 0, 1000, 0, nullptr},                // a price of 0 sells nothing rather than dividing by it
      {7, 0, 1000, 0, nullptr},                // no price at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The bought count and the score are both in place before the row is chosen, because the limit
    // is worked out from the two together.
    ShopData::Instance->SetBuyCountData({{c.id, c.bought}});
    Score(c.score);
    Choose(c.id);
    ASSERT_EQ(Chosen(), c.id);
    EXPECT_EQ(arena().GetShopLimit(), c.limit);
    // A row that can be bought starts at a quantity of 1, the others at 0, so the buy tap below
    // sends something without a tap on plus.
    EXPECT_EQ(arena().GetShopNum(), c.limit > 0 ? 1 : 0);
    EXPECT_EQ(arena().GetWidget("rich_limit_num")->isVisible(), c.line != nullptr);
    if (c.line) {
      EXPECT_EQ(RichOf(arena().GetWidget("rich_limit_num")), Limit(c.line, c.bought, 5));
    }
    // Earlier cases have already sent purchases, so only the growth is checked: one more for a
    // sellable row, none otherwise.
    const size_t before = Bought().size();
    Tap("btn_buy");
    EXPECT_EQ(Bought().size(), before + (c.limit > 0 ? 1 : 0));
  }
}

TEST_F(ArenaShop, TheHoldingIsReadFromTheAttributeOfThePricesCurrency) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 120);
  OpenShop();
  Choose(6);
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_have_price")), "120");
  // The fixture's score of 350 would give 350 / 50 = 7, so a limit of 2 shows that the gold
  // attribute was read.
  EXPECT_EQ(arena().GetShopLimit(), 2) << "120 gold / 50, whatever the arena score";
  EXPECT_EQ(dynamic_cast<ImageView*>(arena().GetWidget("img_money2"))->getTexturePath(), ShopData::GetMoneyTypeIcon(kGold));
}

TEST_F(ArenaShop, AScoreChangeOrABoughtCountRedrawsTheChosenRowAndKeepsIt) {
  OpenShop();
  Choose(2);
  Tap("btn_plus", 2);
  ASSERT_EQ(arena().GetShopNum(), 3);
  // A score of 150 pays one unit at 100, so the quantity of 3 chosen above is no longer
  // affordable. Row 2 still has all 5 left, which makes the holding the deciding side here.
  Score(150);
  EXPECT_EQ(Chosen(), 2);
  EXPECT_EQ(LabelOf(arena().GetWidget("lbl_have_price")), "150");
  EXPECT_EQ(arena().GetShopLimit(), 1);
  EXPECT_EQ(arena().GetShopNum(), 1) << "the quantity starts again";
  EXPECT_TRUE(arena().GetShopGrid()->GetItemAt(2)->IsSelect()) << "the highlight stays on the row";
  // What is bought arrives with the shop's answer; its flush redraws the row and its line.
  Score(1000);
  // With 1000 the holding would pay for 10, so the limit of 1 now comes from the count, 5 - 4.
  ShopData::Instance->SetBuyCountData({{2, 4}});
  king().FlushShopView();
  RunFrames(2);
  EXPECT_EQ(Chosen(), 2);
  EXPECT_EQ(arena().GetShopLimit(), 1);
  EXPECT_EQ(RichOf(arena().GetWidget("rich_limit_num")), Limit("LeftFashionCount", 4, 5));
}

TEST_F(ArenaShop, GoodsWithoutAConfigAreHighlightedButNotChosen) {
  OpenShop();
  Choose(3);
  // The grid moves its highlight by itself, while the detail needs an item config. The two
  // therefore part here: the highlight is on row 4, and the quantity, price and cell still belong
  // to row 3.
  Choose(4);
  EXPECT_EQ(Chosen(), 3) << "the detail stays on the row chosen before";
  EXPECT_TRUE(arena().GetShopGrid()->GetItemAt(4)->IsSelect());
  EXPECT_EQ(arena().GetShopSelectCell()->GetCellItem().item_id, 604);
}

TEST_F(ArenaShop, RowsShowTheirLimitedOrNormalPartAndTheOutlinedName) {
  // Set before the opening, so that the row renders already draw 1 of 5 bought when the grid is
  // built.
  ShopData::Instance->SetBuyCountData({{2, 1}});
  OpenShop();
  auto* normal = dynamic_cast<CrossKingBattleShopItemRender*>(arena().GetShopGrid()->GetItemAt(1));
  auto* limited = dynamic_cast<CrossKingBattleShopItemRender*>(arena().GetShopGrid()->GetItemAt(2));
  ASSERT_TRUE(normal && limited);
  EXPECT_TRUE(normal->GetWidget("layout_normal")->isVisible());
  EXPECT_FALSE(normal->GetWidget("layout_limit")->isVisible());
  EXPECT_EQ(normal->GetCell()->GetCellItem().item_id, 561);
  EXPECT_EQ(normal->GetCell()->GetCellItem().num, 2) << "one purchase's count";
  auto* name = dynamic_cast<Label*>(normal->GetWidget("lbl_item_name"));
  EXPECT_EQ(name->getString(), "货物561");
  EXPECT_TRUE(name->getStyle().outline);
  EXPECT_TRUE(limited->GetWidget("layout_limit")->isVisible());
  EXPECT_FALSE(limited->GetWidget("layout_normal")->isVisible());
  EXPECT_EQ(RichOf(limited->GetWidget("rich_limit")), Limit("LeftFashionCount", 1, 5));
  std::string price;
  for (const auto& run : RichTextUtil::Parse(Language::Instance->Format("CrossKingBattle", "NewPrice", 100), kWhite3B))
    price += run.text;
  EXPECT_EQ(RichOf(limited->GetWidget("rich_price_limit")), price);
  std::string old_price;
  for (const auto& run : RichTextUtil::Parse(Language::Instance->Format("CrossKingBattle", "OldPrice", 150), kWhite3B))
    old_price += run.text;
  EXPECT_EQ(RichOf(normal->GetWidget("rich_old_price")), old_price) << "an unlimited row shows its former price";
  EXPECT_TRUE(normal->GetWidget("img_money_old")->isVisible());
  // Row 5 has a price entry whose former price is 0, and that must hide both the text and the coin
  // picture beside it.
  auto* free_row = dynamic_cast<CrossKingBattleShopItemRender*>(arena().GetShopGrid()->GetItemAt(5));
  ASSERT_NE(free_row, nullptr);
  EXPECT_EQ(RichOf(free_row->GetWidget("rich_old_price")), "") << "a row without a former price shows none";
  EXPECT_FALSE(free_row->GetWidget("img_money_old")->isVisible());
  EXPECT_TRUE(normal->GetWidget("img_select")->isVisible()) << "the first row is chosen";
  EXPECT_FALSE(limited->GetWidget("img_select")->isVisible());
}

}  // namespace

namespace {

// The shipped arena shop: rows in the arena shop score and in gold, limited and unlimited, each
// with one price that an attribute holds (the world test chooses its first row, whose goods the
// item tables hold).
using ShippedArenaShop = KingBattleHost;

TEST_F(ShippedArenaShop, TheShippedRowsArePricedInTheScoreAndInGoldAndSellKnownGoods) {
  RegisterBagTables(registry());
  // Loads the shipped store module in place of the fixture rows used above; the shop data reads
  // its rows from it.
  ASSERT_TRUE(registry().Require(ServerModule(server_path::kStoreConfig)).is_loaded_mark());
  std::unique_ptr<ShopCtrl> shop;
  if (!ShopCtrl::Instance) shop = std::make_unique<ShopCtrl>();
  const std::vector<ShopCfgRow>& rows = ShopData::Instance->GetShopCfg(CrossKingBattleView::kShopType);
  ASSERT_FALSE(rows.empty());
  bool score = false, gold = false, limited = false, unlimited = false;
  for (const ShopCfgRow& r : rows) {
    SCOPED_TRACE(r.id);
    // An ASSERT, because the checks below call front() on the price list, which must not be empty.
    ASSERT_EQ(r.prices.size(), 1u);
    EXPECT_GT(r.prices.front().price, 0);
    // The flags gather over the whole table: no single row has to meet them all, but each kind
    // must turn up at least once.
    score |= r.prices.front().type == kArenaScore;
    gold |= r.prices.front().type == kGold;
    (r.singleBuyLimit.value_or(0) > 0 ? limited : unlimited) = true;
    // The window reads the player's holding from this attribute, so a currency without one could
    // not be shown or paid.
    EXPECT_TRUE(ShopData::GetMoneyObjAttrIndex(r.prices.front().type).has_value());
  }
  EXPECT_TRUE(score && gold && limited && unlimited);
  StoreConfig.reset();  // the other tests of this program run without the shipped store
}

}  // namespace
