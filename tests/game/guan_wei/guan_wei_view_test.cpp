// The official post window on the headless stage with the real controller, model and window over
// the host's small tables: the tab bar and its red dots, the upgrade tab at the level's edges,
// the level-up button or the quick-buy popup, the quick-buy cells and the jump rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guan_wei_host.h"
#include "game/bag/bag_views.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/guan_wei/guan_wei_rows.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/shop_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Joins a RichText's elements in order, or returns a Label's string; null and other nodes give an
// empty string.
std::string TextOf(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
bool Shown(Node* n) { return n && n->isVisible(); }

class GuanWeiWindow : public GuanWeiHost {
 protected:
  Node* W(const std::string& name) { return view().GwWidget(name); }
  const GuanWeiView::UpgradeTab& tab() { return view().GetUpgradeTab(); }
  // Gives the values in row order, here attack and then drop bonus. A missing list gives an empty
  // result, and entries of another type are skipped.
  static std::vector<double> Values(ListView* list) {
    std::vector<double> out;
    if (!list) return out;
    for (const ViewValue& v : list->GetDataList())
      if (const GuanWeiAttrItem* a = v.AsObject<GuanWeiAttrItem>()) out.push_back(a->attr.value);
    return out;
  }
  // Rows count from 1; null means no list, no such row or a row of another type.
  template <class Row>
  Row* RowAt(ListView* list, int i) {
    return list ? dynamic_cast<Row*>(list->GetItemAt(i)) : nullptr;
  }
  // Compares red, green and blue and leaves alpha out. A node that is not a Label never matches.
  static bool Colour(Node* n, C4b c) {
    auto* l = dynamic_cast<Label*>(n);
    return l && l->getColor().r == c.r && l->getColor().g == c.g && l->getColor().b == c.b;
  }
};

// ---------------------------------------------------------------------------- frame

TEST_F(GuanWeiWindow, TabBarAndRedDotsIncludingACountBeforeTheFirstOpening) {
  // Fired before Open, when there is no tab bar to mark yet: the view has to keep the count and
  // apply it once the bar is built.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::GuanYinSys), 1);
  Open();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::guan_wei_view);
  Tabbar* bar = view().GetTabbar();
  ASSERT_TRUE(bar);
  // The pair holds the normal image first and the selected one second.
  EXPECT_EQ(bar->GetToggleImages(TabIndex::guan_wei_view).first, ResPath::GetTabbarBtn("guanwei_tab_1_normal"));
  EXPECT_EQ(bar->GetToggleImages(TabIndex::guan_yin_view).second, ResPath::GetTabbarBtn("guanwei_tab_2_select"));
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::guan_yin_view)) << "the count that came while closed";
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::guan_wei_view));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::GuanWei), 1);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::GuanYinSys), 0);
  // A remind name that belongs to neither tab must leave both dots as the two events before it set
  // them.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("Another"), 1);
  Step(0);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::guan_wei_view));
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::guan_yin_view));
  Close();
  // Closing alone does not drop the tab bar; the clock has to pass the release delay first.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_EQ(view().GetTabbar(), nullptr) << "released with the window";
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::guan_wei_view), 1) << "the counts stay for the window's life";
}

// ---------------------------------------------------------------------------- upgrade tab

TEST_F(GuanWeiWindow, UpgradeTabAtLevelZeroTheMiddleAndTheTop) {
  // The owned value stays at 50 for all cases, below the price of 100 for level 1 and 200 for
  // level 2, so the cost text is red both times.
  SetPostValue(50);
  struct Case {
    int level;
    bool active;
    std::vector<double> cur, next;  // the attack and the drop bonus values
    std::string cost;
    bool green;
    bool top;
  } cases[] = {
      {0, false, {0, 0}, {10, 2.5}, "50/100", false, false},
      {1, true, {10, 2.5}, {20, 5}, "50/200", false, false},
      {3, true, {30, 7.5}, {}, "", false, true},
  };
  Open();
  // The window stays open and each level message redraws it. The top level has to come last: once
  // it has hidden layout_1, a lower level does not bring it back, and the checks of the other
  // cases would fail.
  for (const Case& c : cases) {
    Inject(SCGuanWeiInfo{c.level});
    EXPECT_EQ(view().GetCurLevel(), c.level);
    EXPECT_EQ(Shown(W("text_gw_not_active")), !c.active) << c.level;
    EXPECT_EQ(Shown(W("layout_cur_panel")), c.active) << c.level;
    // At level 0 the list still holds two zero rows, although the panel around it is hidden.
    EXPECT_EQ(Values(tab().cur_list.get()), c.cur) << c.level;
    EXPECT_EQ(Values(tab().next_list.get()), c.next) << c.level;
    // The expected number comes from the model's own countPower, so this checks that the tab shows
    // it, not the formula.
    EXPECT_EQ(tab().power->GetText(), std::to_string(static_cast<int64_t>(data().countPower(c.level)))) << c.level;
    EXPECT_EQ(Shown(W("img_ymj")), c.top) << c.level;
    EXPECT_EQ(Shown(W("layout_1")), !c.top) << c.level;
    // At the top there is no next level, so the next title is empty and the price checks do not
    // apply.
    if (c.top) {
      EXPECT_EQ(TextOf(W("rich_next_title")), "");
      continue;
    }
    EXPECT_EQ(TextOf(W("text_gw_cost")), c.cost) << c.level;
    EXPECT_TRUE(Colour(W("text_gw_cost"), c.green ? COLOR4B.COLOR_0CFF00 : COLOR4B.COLOR_FE1414)) << c.level;
    // The title shown is that of the level to be reached, not the current one.
    EXPECT_EQ(TextOf(W("rich_next_title")), data().GetTitleShow(c.level + 1)) << c.level;
  }
  // Level 3 gives 3 * 250 = 750 ten-thousandths, shown as 7.5 percent.
  EXPECT_EQ(tab().fall->GetText(), "7.5");
  // The price area stays hidden after a later drawing below the top.
  Inject(SCGuanWeiInfo{1});
  EXPECT_FALSE(Shown(W("layout_1")));
}

TEST_F(GuanWeiWindow, LevelUpSendsWhenThePriceIsMetOrOpensTheQuickBuy) {
  Open();
  // Level 2 costs 200, so 200 owned is enough and 199 is one short. The short case comes last
  // because its popup stays open, while the cases before it expect no open popup.
  struct Case {
    const char* what;
    int level;
    int64_t value;
    bool sent;
    bool glow;
  } cases[] = {
      {"level 0, nothing owned: the activation goes out", 0, 0, true, false},
      {"owned equal to the price", 1, 200, true, true},
      {"short", 1, 199, false, false},
  };
  for (const Case& c : cases) {
    // The level goes in before the value, and the steps after them let the button's glow follow
    // both before it is read.
    Inject(SCGuanWeiInfo{c.level});
    SetPostValue(c.value);
    Step(0);
    Step(0);
    // Level 0 with nothing owned has no glow although its request still goes out, so the glow
    // cannot stand for whether a click sends.
    EXPECT_EQ(XUI::HasButtonEffect(W("btn_gw_level_up")), c.glow) << c.what;
    ClearSent();
    view().OnClickLevelUp();
    Step(0);
    EXPECT_EQ(Sent<CSGuanWeiDataReq>().size(), c.sent ? 1u : 0u) << c.what;
    // GetQuickBuy may be null before the popup is first needed, which counts as not open.
    EXPECT_EQ(view().GetQuickBuy() && view().GetQuickBuy()->IsOpen(), !c.sent) << c.what;
  }
  // Reads the popup left open by the short case. It offers both goods, including kNoRow, which the
  // mall does not sell.
  const std::vector<QuickBuyListView::Offer>& offers = view().GetQuickBuy()->GetData();
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].item_id, kMaterial);
  EXPECT_EQ(offers[0].count, 2);
  EXPECT_EQ(offers[0].price, 20);
  EXPECT_EQ(offers[1].item_id, kNoRow);
}

TEST_F(GuanWeiWindow, QuickBuyCellsBuyWhatTheMallSellsOnly) {
  Open();
  // Row 1 is kMaterial, which has a mall row, and row 2 is kNoRow, which has none and so carries
  // no purchase.
  auto* sold = RowAt<guan_wei::QuickBuyCellRender1>(tab().quick_buy_list.get(), 1);
  auto* unsold = RowAt<guan_wei::QuickBuyCellRender1>(tab().quick_buy_list.get(), 2);
  ASSERT_TRUE(sold && unsold);
  ASSERT_TRUE(sold->GetPurchase().has_value());
  EXPECT_EQ(sold->GetPurchase()->buy_id, 216);
  EXPECT_EQ(sold->GetPurchase()->buy_count, 2);
  EXPECT_FALSE(unsold->GetPurchase().has_value());
  EXPECT_TRUE(unsold->GetItemCell() != nullptr) << "its item cell alone";
  ClearSent();
  // Both cells are clicked before anything is counted, so the single message below shows that the
  // unsold cell sends nothing.
  sold->OnClickBuy();
  unsold->OnClickBuy();
  Step(0);
  ASSERT_EQ(Sent<CSBuyItemFromStore>().size(), 1u);
  EXPECT_EQ(Sent<CSBuyItemFromStore>()[0].buy_id, 216);
  EXPECT_EQ(Sent<CSBuyItemFromStore>()[0].buy_count, 2);
  EXPECT_EQ(Sent<CSBuyItemFromStore>()[0].item_id, kMaterial);
}

TEST_F(GuanWeiWindow, JumpRowsCloseTheWindowAndOpenTheirWindows) {
  // Both recording windows write to flushes, so it is declared before them and outlives them.
  std::vector<FlushEntry> flushes;
  TabRecordingView boss(ViewName::Boss, flushes), bag(ViewName::Bag, flushes);
  // A null window marks a jump that opens neither of the two; row 3 must still close the official
  // post window.
  struct Case {
    int row;
    TabRecordingView* opened;
    std::optional<int> tab;
  } cases[] = {{1, &boss, TabIndex::Of("boss_wild")}, {2, &bag, BagTab::bag_recycle}, {3, nullptr, std::nullopt}};  // rows from 1
  for (const Case& c : cases) {
    // The flags keep their value from the row before, and that jump closed the window, so each
    // case resets the flags and opens it again.
    boss.open = bag.open = false;
    Open();
    auto* row = RowAt<guan_wei::GuanWeiTiaoZhuanRender>(tab().jump_list.get(), c.row);
    ASSERT_TRUE(row) << c.row;
    row->OnClickJump();
    Step(0);
    Step(0);
    EXPECT_FALSE(view().IsOpen()) << c.row;
    // For row 3 the pointer is null and equals neither address, so both windows are expected to
    // stay closed.
    EXPECT_EQ(boss.open, c.opened == &boss) << c.row;
    EXPECT_EQ(bag.open, c.opened == &bag) << c.row;
    if (c.opened) {
      EXPECT_EQ(c.opened->opened_at, c.tab) << c.row;
    }
  }
}

}  // namespace
