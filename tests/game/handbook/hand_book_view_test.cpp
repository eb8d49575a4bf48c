// The card book's two windows over the host's small table: the type list and its dots, the type
// kept across a quick reopen, the suit rows (slots, locks, bonus lines, effects, taps), the
// attribute windows, the upgrade window's stars, rows, costs and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand_book_host.h"
#include "game/handbook/hand_book_renders.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

namespace {

// Joins the text of the elements in order. A null node or one that is not a RichText gives an
// empty string, so a wrong widget shows up as a failed comparison and not as a crash.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

class HandBookWindows : public HandBookHost {
 protected:
  // Only the controller is made here. Tests that open a window set their levels, bag and coin
  // first, so that the first drawing already has them.
  void SetUp() override { MakeCtrl(); }
  // List items count from 1 while GetSuitData() counts from 0, so SuitRow(1) belongs to
  // GetSuitData()[0]. The cast gives null for a missing row, which is why callers assert it before
  // use.
  AreaInfoRender* SuitRow(int i) { return dynamic_cast<AreaInfoRender*>(view().GetSuitList()->GetItemAt(i)); }
  HandBookLeftRender* TypeButton(int i) { return dynamic_cast<HandBookLeftRender*>(view().GetTypeList()->GetItemAt(i)); }
  // The config row is chosen by the card's current level, so Levels must run before this. The row
  // is dereferenced unchecked: type and index have to exist in the host's table.
  void OpenCard(int type, int index) {
    ctrl().OpenCard(*data().GetCardCfg(type, index, data().GetCardLevel(type, index)));
    // Being open is not enough, because the tests read the attribute list straight away; the wait
    // therefore covers the list as well.
    ASSERT_TRUE(RunUntil([&] { return up().IsOpen() && up().GetAttrList(); }, 5));
    Frame();
  }
};

TEST_F(HandBookWindows, TheBookOpensOnTypeOneWithItsSuitsAndTheTypeDots) {
  SetBag({{Card(3, 1), 1}});
  SetCoin(100);
  // Type 1 also has two cards at level 0, but the bag holds only type 3's item. That is what
  // separates the two dots checked below.
  Levels({{1, {1, 1, 1, 0, 0}}, {3, {}}});
  OpenBook();
  EXPECT_EQ(view().GetInfoIndex(), 1);
  EXPECT_EQ(view().GetTypeList()->GetCount(), 7);
  EXPECT_EQ(view().GetTypeList()->GetSelectIndex(), 1);
  EXPECT_EQ(view().GetSuitList()->GetCount(), 2);
  ASSERT_TRUE(TypeButton(1) && TypeButton(3));
  EXPECT_FALSE(TypeButton(1)->HasRemind());
  EXPECT_TRUE(TypeButton(3)->HasRemind()) << "type 3's card can be activated";
  // A tap on type 3 shows its one suit.
  view().GetTypeList()->SelectIndex(3);
  Frame();
  EXPECT_EQ(view().GetInfoIndex(), 3);
  EXPECT_EQ(view().GetSuitList()->GetCount(), 1);
}

TEST_F(HandBookWindows, AQuickReopenKeepsTheTypeAReleasedWindowStartsAtOne) {
  Levels({{1, {}}});
  OpenBook();
  view().SelectType(3);
  view().Close();
  // This gap has to stay below the release delay: the closed window then still lives and remembers
  // type 3. The second gap goes one past the delay, after which the choice is back at 1.
  Advance(2);
  OpenBook();
  EXPECT_EQ(view().GetInfoIndex(), 3);
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 1);
  OpenBook();
  EXPECT_EQ(view().GetInfoIndex(), 1);
  EXPECT_EQ(view().GetTypeList()->GetSelectIndex(), 1);
}

TEST_F(HandBookWindows, SuitRowsShowTheirSlotsBonusLinesAndEffects) {
  // Suit 1 complete (cards of quality 2), suit 2 with one of its two cards.
  Levels({{1, {1, 2, 1, 1, 0}}});
  OpenBook();
  AreaInfoRender* flat = SuitRow(1);
  AreaInfoRender* percent = SuitRow(2);
  ASSERT_TRUE(flat && percent);
  // Slots: three cards and a lock; two cards and two locks.
  for (int k = 1; k <= 4; ++k) {
    // A lock marks a slot beyond the suit's own cards, not a card still to be activated. With
    // three cards only slot 4 is locked, with two cards slots 3 and 4 are.
    EXPECT_EQ(flat->SlotWidget("img_lock", k)->isVisible(), k == 4) << k;
    EXPECT_EQ(percent->SlotWidget("img_lock", k)->isVisible(), k >= 3) << k;
    EXPECT_EQ(percent->SlotWidget("img_card", k)->isVisible(), k <= 2) << k;
  }
  // Suit 2 holds cards 4 and 5, at levels 1 and 0 here. Its slot 2 is therefore the card not yet
  // active, grey and marked, while slot 1 is drawn in colour.
  EXPECT_TRUE(percent->SlotWidget("img_not_active", 2)->isVisible());
  EXPECT_TRUE(percent->SlotWidget("img_card", 2)->isGray());
  EXPECT_FALSE(percent->SlotWidget("img_card", 1)->isGray());
  EXPECT_EQ(Plain(flat->SlotWidget("rich_level", 2)), "Lv.2");
  // The complete suit: green throughout, "(已激活)", the quality effect 859 (quality 2) at 0.17 s.
  const std::string flat_line = AreaInfoRender::BonusLine(view().GetSuitData()[0]);
  // rfind with position 0 can match only at the very start, so this is a "begins with" test; the
  // find calls below accept the text anywhere in the line.
  EXPECT_EQ(flat_line.rfind("{wordcolor;00ff00;已激活}", 0), 0u) << flat_line;
  EXPECT_NE(flat_line.find("{wordcolor;00ff00;(已激活)}"), std::string::npos);
  EXPECT_NE(flat_line.find("增加" + RoleAttrFormat::AttrName(kLife) + "100," + RoleAttrFormat::AttrName(kAttack) + "50"),
            std::string::npos)
      << flat_line;
  EXPECT_EQ(flat_line.find("%"), std::string::npos);
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(flat->QualityEffect(k)) << k;
    EXPECT_NE(flat->QualityEffect(k)->GetSheet().find("859"), std::string::npos);
    EXPECT_DOUBLE_EQ(flat->QualityEffect(k)->GetFrameTime(), AreaInfoRender::kQualityFrameTime);
  }
  // Card 4 in slot 1 is active by itself, yet has no effect: the effects depend on the whole suit,
  // and card 5 is still at level 0.
  EXPECT_FALSE(percent->QualityEffect(1)) << "an incomplete suit plays none";
  // The percentage suit: its own lead, "%" after the value, the red count.
  const std::string percent_line = AreaInfoRender::BonusLine(view().GetSuitData()[1]);
  EXPECT_EQ(percent_line.rfind("未解锁加成：", 0), 0u) << percent_line;
  EXPECT_NE(percent_line.find("10%"), std::string::npos) << percent_line;
  EXPECT_NE(percent_line.find("{wordcolor;ff0000;(1/2)}"), std::string::npos);
  EXPECT_EQ(percent_line.find("00ff00"), std::string::npos);
}

TEST_F(HandBookWindows, TapsOpenTheCardTheSuitAttributesAndTheTotalsButAnEmptySlotNothing) {
  Levels({{1, {1, 1, 1, 1, 0}}});
  OpenBook();
  AreaInfoRender* percent = SuitRow(2);
  ASSERT_TRUE(percent);
  percent->OnClickCard(4);
  Frame();
  EXPECT_FALSE(up().IsOpen()) << "an empty slot";
  percent->OnClickCard(2);
  ASSERT_TRUE(RunUntil([&] { return up().IsOpen(); }, 5));
  ASSERT_TRUE(data().getCardData());
  // Slot 2 of the second suit is card 5 of the type, since the first suit takes cards 1 to 3. The
  // slot number is thus not the card index.
  EXPECT_EQ(data().getCardData()->cardIndex, 5);
  up().Close();
  // The suit's tip: its percentages under the suit title.
  percent->OnClickTip();
  ASSERT_TRUE(RunUntil([&] { return desc_attr().IsOpen(); }, 5));
  ASSERT_EQ(desc_attr().GetContent().size(), 1u);
  EXPECT_EQ(desc_attr().GetContent()[0].value, 10);
  Frame();
  // This pointer is used again after the tip has been closed and reopened, so the same label has
  // to live through both openings.
  auto* title = dynamic_cast<Label*>(desc_attr().GetWidget("lbl_title"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getString(), "套 装 属 性");
  desc_attr().Close();
  // The totals image.
  TapNode(view().BookWidget("img_hand_book_all_attr"));
  ASSERT_TRUE(RunUntil([&] { return desc_attr().IsOpen(); }, 5));
  EXPECT_EQ(desc_attr().GetContent().size(), data().GetAllCardAttr().size());
  Frame();
  EXPECT_NE(title->getString(), "套 装 属 性") << "another opening keeps its own title";
}

TEST_F(HandBookWindows, StarsFollowTheLevel) {
  struct Case {
    int level;
    int red, yellow;
    bool red_first;
  };
  // Ten levels fill the row in one colour and the next ten replace it star by star from the front.
  // Level 13 gives 3 red then 7 yellow, level 20 all red, level 23 gives 3 yellow then 7 red, and
  // level 30 is all yellow again.
  const Case cases[] = {{0, 0, 0, false},  {3, 0, 3, false},   {10, 0, 10, false}, {11, 1, 9, true},
                        {13, 3, 7, true},  {20, 10, 0, true},  {23, 7, 3, false},  {30, 0, 10, false}};
  for (const Case& c : cases) {
    const auto stars = HandBookCardUpView::StarsOf(c.level);
    int red = 0, yellow = 0;
    for (const std::string& s : stars) {
      red += s == HandBookCardUpView::kRedStar;
      yellow += s == HandBookCardUpView::kYellowStar;
    }
    EXPECT_EQ(red, c.red) << c.level;
    EXPECT_EQ(yellow, c.yellow) << c.level;
    // The order means something only when both colours are present, so red_first is not looked at
    // for rows such as level 20.
    if (c.red && c.yellow) EXPECT_EQ(stars[0] == HandBookCardUpView::kRedStar, c.red_first) << c.level;
  }
}

TEST_F(HandBookWindows, TheUpgradeWindowShowsRowsGainsBonusesAndCosts) {
  SetBag({{Card(1, 1), 1}});
  // 150 coin is picked to lie between two costs: it covers the 100 for activation but not the 200
  // for the next level, so one test sees both colours of the cost text.
  SetCoin(150);
  Levels({{1, {0}}});
  OpenCard(1, 1);
  // Level 0: no stars, values 0 with the level-1 values as the gain, the activation cost.
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(up().UpWidget("img_hand_up_star_" + std::to_string(k))->isVisible()) << k;
  ASSERT_EQ(up().GetAttrList()->GetCount(), 2);
  auto* row = up().GetAttrList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_NE(Plain(row->node_t_list.at("rich_attr").get()).find("0"), std::string::npos);
  EXPECT_EQ(Plain(row->node_t_list.at("rich_next").get()), " 100");
  EXPECT_TRUE(row->node_t_list.at("img_arrow")->isVisible());
  EXPECT_EQ(up().GetAddList()->GetCount(), 2) << "both bonuses, still locked";
  EXPECT_TRUE(up().UpWidget("layout_hand_up_cost")->isVisible());
  EXPECT_FALSE(up().UpWidget("img_hand_up_max")->isVisible());
  ASSERT_TRUE(up().GetCostCell(1) && up().GetCostCell(2));
  EXPECT_EQ(up().GetCostCell(1)->GetCellItem().item_id, Card(1, 1));
  EXPECT_NE(up().GetCostCell(2)->GetCellItem().item_id, 0) << "the coin's own item";
  EXPECT_EQ(Plain(up().UpWidget("rich_hand_up_cost_1")), "1/1");
  EXPECT_EQ(Plain(up().UpWidget("rich_hand_up_cost_2")), "150/100") << "the role's coin";
  // Reads the colour of the first text element only. A missing or empty rich text gives the
  // default colour, whose channels match neither value expected below.
  auto colour = [&](const char* name) {
    auto* rich = dynamic_cast<RichText*>(up().UpWidget(name));
    return rich && !rich->getElements().empty() ? rich->getElements()[0].color : Color3B{};
  };
  EXPECT_EQ(colour("rich_hand_up_cost_2").g, 0xFF);
  // The request, then the answer redraws: level 1, a star, the next cost.
  TapNode(up().UpWidget("btn_hand_up_upgrade"));
  Frame();
  ASSERT_EQ(Sent<CSHandBookUpgradeReq>().size(), 1u);
  EXPECT_EQ(Sent<CSHandBookUpgradeReq>()[0].nIndex, 1);
  // The tap has only sent the request; the new level comes from this push. The coin stays at 150
  // because nothing in the test takes the cost, hence "150/200" afterwards.
  Levels({{1, {1}}});
  Frame();
  EXPECT_TRUE(up().UpWidget("img_hand_up_star_1")->isVisible());
  EXPECT_FALSE(up().UpWidget("img_hand_up_star_2")->isVisible());
  EXPECT_EQ(Plain(up().UpWidget("rich_hand_up_cost_2")), "150/200");
  EXPECT_EQ(colour("rich_hand_up_cost_2").r, 0xFE);
  // The top level: the image in place of the cost, no gains.
  Levels({{1, {3}}});
  Frame();
  EXPECT_FALSE(up().UpWidget("layout_hand_up_cost")->isVisible());
  EXPECT_TRUE(up().UpWidget("img_hand_up_max")->isVisible());
  // The row is fetched again because the list has been redrawn since the first lookup, and the old
  // pointer need not be the row now shown.
  row = up().GetAttrList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->node_t_list.at("img_arrow")->isVisible());
  ASSERT_EQ(up().GetAddList()->GetCount(), 2);
}

}  // namespace
