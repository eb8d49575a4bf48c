// The guild window's formation and shop tabs under the guild controller on the headless stage,
// over the small formation and item tables of the tab pages' host, shop rows built here and the
// message sink: the formation's stages, stars, costs and upgrade; the shop's rows, limits,
// contribution and purchases, and the shipped store rows for a shop without rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/server/bag_tables.h"
#include "config/server/guild_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/shop/shop_ctrl.h"
#include "guild_tab_pages_host.h"
#include "protocol/guild_msg.h"
#include "protocol/shop_msg.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

using namespace guild_tab_pages;

// ---------------------------------------------------------------------------------- formation

class GuildArrayTabTest : public GuildTabPagesTest {
 protected:
  void Levels(std::vector<int32_t> levels, int64_t guild_con, int32_t type = 1) {
    // Plays the server's answer: one level per formation position, then the guild contribution.
    // Type 1 is the plain list, type 2 the answer to an upgrade. The frames afterwards let the
    // view redraw before a check reads it.
    sink().Inject(SCGuildArrayList{type, std::move(levels), guild_con});
    RunFrames(3);
  }
  // Positions count from 1 as in the messages, grid cells from 0: Cell(4) reads grid cell 3. Null
  // while the view has no grid.
  BaseRender* Cell(int pos) {
    BaseGrid* grid = view().GetArrayGrid();
    return grid ? grid->GetCell(pos - 1) : nullptr;
  }
  // Counts the lit stars by the texture each image shows, so it tests what is drawn and not the
  // level behind it.
  int Stars() {
    int lit = 0;
    for (int i = 1; i <= GuildView::kArrayStars; ++i)
      lit += dynamic_cast<ImageView*>(W("img_star_" + std::to_string(i)))->getTexturePath() ==
             ResPath::GetFCommon("img_star_3");
    return lit;
  }
  bool Glows() { return XUI::HasButtonEffect(W("btn_array_upgrade")); }
};

TEST_F(GuildArrayTabTest, StagesAndStars) {
  // Ten levels make a stage, and a full stage keeps its ten stars until the next level: 10 is
  // stage 1 with ten stars, 11 is stage 2 with one. Level 0 is stage 1 with none.
  for (auto [level, stage, stars] : {std::tuple{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}}) {
    EXPECT_EQ(GuildView::ArrayStage(level), stage) << level;
    EXPECT_EQ(GuildView::ArrayStars(level), stars) << level;
  }
}

TEST_F(GuildArrayTabTest, CostsGlowTheTopLevelAndTheUpgrade) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  // Far more than any cost here, so a view that read this attribute in place of the message's
  // contribution would glow at the 200 check below and fail it.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 100000);
  Open(TabIndex::guild_array);
  // Opening the tab asks for the list once. Taking that request here leaves the upgrade's request
  // alone in the later Take.
  EXPECT_EQ(Take<CSGetGuildArray>().size(), 1u);
  Levels({0, 1, 3, 2, 0, 0}, 150);
  // Position 1 at level 0: stage 1, no star, grey, the level-1 attributes at zero; its cost of
  // 100 against the message's 150 glows.
  ASSERT_NE(Cell(1), nullptr);
  // Grey marks a position at level 0; position 2, at level 1, is drawn in colour.
  EXPECT_TRUE(dynamic_cast<ImageView*>(Cell(1)->node_t_list.at("img_pos").get())->isGray());
  EXPECT_FALSE(dynamic_cast<ImageView*>(Cell(2)->node_t_list.at("img_pos").get())->isGray());
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(Glows());
  EXPECT_NE(Rich(W("rich_percent_2")).find("100"), std::string::npos);
  // The attribute row of position 1 holds the level-1 list at zero, with the next level's gain.
  BaseRender* row = view().GetArrayAttrList()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->node_t_list.at("img_icon")->isVisible());
  // Contribution of the message, not the role's attribute.
  Levels({1, 1, 3, 2, 0, 0}, 150);
  EXPECT_FALSE(Glows()) << "200 needed, the message holds 150";
  EXPECT_EQ(Stars(), 1);
  // Position 2: an item cost; level 2 has no row of its own and uses the first (2 of item 601).
  Cell(2)->SetSelect(true);
  view().SelectArrayPos(Cell(2));
  EXPECT_EQ(view().select_pos, 2);
  // Item costs appear in rich_percent as held/needed and contribution costs in rich_percent_2.
  // None of the item is held, so 0 of 2 also rules out the glow.
  EXPECT_NE(Rich(W("rich_percent")).find("0/2"), std::string::npos) << Rich(W("rich_percent"));
  EXPECT_TRUE(Rich(W("rich_percent_2")).empty());
  EXPECT_FALSE(Glows());
  // Position 3 at its highest level: no cost, no glow, no arrow.
  view().SelectArrayPos(Cell(3));
  EXPECT_TRUE(Rich(W("rich_percent")).empty());
  EXPECT_TRUE(Rich(W("rich_percent_2")).empty());
  EXPECT_FALSE(Glows());
  EXPECT_EQ(Stars(), 3);
  for (int i = 1; i <= view().GetArrayAttrList()->GetCount(); ++i) {
    if (BaseRender* r = view().GetArrayAttrList()->GetItemAt(i)) {
      EXPECT_FALSE(r->node_t_list.at("img_icon")->isVisible());
    }
  }
  // Upgrading position 4: (2, 4), and the answer of type 2 plays its effect.
  view().SelectArrayPos(Cell(4));
  Click(W("btn_array_upgrade"));
  const auto sent = Take<CSGetGuildArray>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nType, 2);
  EXPECT_EQ(sent[0].nIndex, 4);
  // Position 4 rises from level 2 to 3. The type 2 of this answer is what starts the effect; the
  // earlier lists were of type 1.
  Levels({1, 1, 3, 3, 0, 0}, 150, 2);
  ASSERT_NE(view().play_eff.as<AnimateSprite>(), nullptr);
  EXPECT_EQ(view().play_eff.as<AnimateSprite>()->GetSheet(), ResPath::GetEffectUiAnimPath(902).path);
  EXPECT_EQ(view().select_pos, 4) << "later flushes keep the selection";
}

// ---------------------------------------------------------------------------------- shop

class GuildShopTabTest : public GuildTabPagesTest {
 protected:
  // An empty limit means the row can be bought without end and shows no remaining count.
  static ShopCfgRow Row(int id, int item, int item_type, std::optional<int32_t> limit) {
    ShopCfgRow r;
    r.id = id;
    r.item = item;
    r.buyOnceCount = 3;
    // The 50 is the amount asked, which is why the contribution later falls from 1234 to 1184.
    r.prices = {ShopPrice{202, 50, 1}};
    r.itemType = item_type;
    r.singleBuyLimit = limit;
    return r;
  }
  // Finds a row by its id, so the checks do not depend on where the grid places it. Null when
  // there is no grid or no item holds that id.
  BaseRender* RowOf(int id) {
    GridScroll* grid = view().GetShopGrid();
    for (BaseRender* r : grid ? grid->GetAllItems() : std::vector<BaseRender*>{})
      if (const auto* row = r->GetData().AsObject<ShopCfgRow>(); row && row->id == id) return r;
    return nullptr;
  }
};

TEST_F(GuildShopTabTest, RowsLimitsContributionAndOnePurchasePerClick) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1234);
  // Rows 1 and 2 share the limit 5 but differ in item type, so the limit tag seen on row 1 alone
  // follows the type and not the limit. Row 3 has no limit, and row 4 names an item without
  // configuration.
  std::vector<ShopCfgRow> rows = {Row(1, 101, 2, 5), Row(2, 104, 1, 5), Row(3, 105, 3, std::nullopt),
                                  Row(4, kUnknown, 2, 1)};
  // Twelve more rows make sixteen, enough for the grid to scroll; with fewer, JumpToBottom might
  // not move it and the scroll check could not run.
  for (int id = 5; id <= 16; ++id) rows.push_back(Row(id, 104, 2, std::nullopt));
  ShopData::Instance->SetShopCfg(GuildView::kGuildShop, rows);
  // Two of row 1's five are already bought when the tab first draws, so it shows 3 left while row
  // 2 shows all 5.
  ShopData::Instance->SetBuyCount(1, 2);
  Open(TabIndex::guild_shop);
  const std::string left5 = Language::Instance->Format("Shop", "levelCount", 5);
  const std::string left3 = Language::Instance->Format("Shop", "levelCount", 3);
  ASSERT_NE(RowOf(1), nullptr);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), left3);
  EXPECT_EQ(Rich(RowOf(2)->node_t_list.at("rich_synum").get()), left5);
  EXPECT_TRUE(Rich(RowOf(3)->node_t_list.at("rich_synum").get()).empty());
  EXPECT_TRUE(RowOf(1)->node_t_list.at("img_shop_limit_Tag")->isVisible());
  EXPECT_FALSE(RowOf(2)->node_t_list.at("img_shop_limit_Tag")->isVisible());
  EXPECT_EQ(Text(RowOf(1)->node_t_list.at("lbl_item_name").get()), "装备101");
  EXPECT_TRUE(Text(RowOf(4)->node_t_list.at("lbl_item_name").get()).empty()) << "no configuration: undrawn";
  EXPECT_EQ(Text(W("lab_xznum")), GameMath::FormatNum(1234));
  // A purchase changes the count; the contribution's change redraws rows and figure.
  Click(RowOf(1)->node_t_list.at("btn_duihuan").get());
  const auto bought = Take<CSBuyItemFromStore>();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].buy_id, 1);
  EXPECT_EQ(bought[0].buy_count, 1);
  EXPECT_EQ(bought[0].item_id, 101);
  EXPECT_EQ(bought[0].auto_use, 0);
  // The new count of 3 reaches the model, but the label stays at 3 left until the contribution
  // changes; the redraw then shows 5 - 3 = 2.
  sink().Inject(SCStoreBuyCount{1, 3});
  RunFrames(2);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), left3) << "no redraw of its own";
  auto inner = [this] { return view().GetShopGrid()->GetView()->getInnerContainer()->getPosition(); };
  const Vec2 top = inner();
  view().GetShopGrid()->JumpToBottom();
  RunFrames(1);
  const Vec2 scrolled = inner();
  // Guards the next comparison: had the grid not moved, an unchanged position would prove nothing.
  ASSERT_NE(scrolled, top);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1184);
  RunFrames(3);
  EXPECT_EQ(inner(), scrolled) << "only the first redraw after a build goes to the top";
  // Row 1 stands at the top, so the grid goes back there before its label is read.
  view().GetShopGrid()->JumpToTop();
  RunFrames(1);
  EXPECT_EQ(Rich(RowOf(1)->node_t_list.at("rich_synum").get()), Language::Instance->Format("Shop", "levelCount", 2));
  EXPECT_EQ(Text(W("lab_xznum")), GameMath::FormatNum(1184));
  EXPECT_TRUE(view().isOne);
}

TEST_F(GuildShopTabTest, TheShippedStoreRowsStandInForAShopWithoutRows) {
  StoreConfigTable table;
  StoreRow row;
  row.id = 401;
  row.item = 101;
  row.buyOnceCount = 5;
  row.price = {StorePriceRow{202, 20, 1}};
  row.itemType = 2;
  row.singleBuyLimit = 10;
  // The shipped table is keyed by shop, so the shop after this one still comes out empty below.
  table[GuildView::kGuildShop] = {row};
  StoreConfig = std::make_shared<const StoreConfigTable>(std::move(table));
  const auto& rows = ShopData::Instance->GetShopCfg(GuildView::kGuildShop);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 401);
  // The single price 20 is taken from the row's price entry, which is also kept whole in prices
  // with its bind flag.
  EXPECT_EQ(rows[0].price, 20);
  ASSERT_EQ(rows[0].prices.size(), 1u);
  EXPECT_EQ(rows[0].prices[0].bind, 1);
  EXPECT_EQ(rows[0].singleBuyLimit, 10);
  EXPECT_TRUE(ShopData::Instance->GetShopCfg(GuildView::kGuildShop + 1).empty());
  // Setting an empty list counts as having set rows, so the shipped row does not come back.
  ShopData::Instance->SetShopCfg(GuildView::kGuildShop, {});
  EXPECT_TRUE(ShopData::Instance->GetShopCfg(GuildView::kGuildShop).empty()) << "rows set win";
  // The table is global and would otherwise still supply rows to later tests.
  StoreConfig.reset();
}

}  // namespace
