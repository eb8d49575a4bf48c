// The collection window's identify-treasure tab on the headless stage with the real controller,
// model and window over the host's small tables (three treasures of six positions, five levels
// each; position p of treasure t costs level x kTreasureItem(t, p)): the rebuild after a release,
// the tips of level-0 positions, the panels at level 0 and at the top, the second effect, carry
// and the dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_host.h"
#include "game/collection/collection_tab_rows.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// A null node counts as not shown, so a true result proves that the widget exists as well as that
// it is visible.
bool TrShown(const Node* n) { return n && n->isVisible(); }
// Joins the text of every element in order. A null node or one that isn't a RichText fails the
// cast and gives "", which the callers read as no text shown.
std::string TrTextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class TreasureTab : public CollectionHost {
 protected:
  // Every treasure's six positions at these levels (treasure 1's first), the carried treasure.
  void Levels(const std::vector<std::vector<int>>& levels, int carried = 0) {
    // Both lists count from 0 here while the view counts from 1: levels[0][2] is treasure 1's
    // position 3. With carried left at 0 the message names no treasure as carried.
    SCIdentifyTreasureInfo m;
    m.nModelIndex = carried;
    for (const auto& t : levels) {
      std::vector<IdentifyTreasurePos> row;
      for (int l : t) row.push_back(IdentifyTreasurePos{l});
      m.tTreasureLevelList.push_back(row);
    }
    Inject(m);
  }
  void OpenTreasure() {
    Open(TabIndex::collect_treasure_view);
    Step(0);
  }
  // Calls the selection callback directly, without a touch. p counts from 1, as select_pos_index
  // does: ClickPos(3) leaves 3 there.
  void ClickPos(int p) { view().OnSelectEquipCellCallBack(view().GetTreasureCell(p), false); }
  Node* W(const char* name) { return view().TreasureWidget(name); }
  // The text is the second half of the newest history entry. The empty case is answered first
  // because back() on an empty container is undefined.
  static std::string LastHint() {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
  static std::vector<int> All(int level) { return std::vector<int>(6, level); }
};

// The levels are picked so that position 3 tells the treasures apart: it is 2 on treasure 2 and 0
// on treasure 1, so its icon shows which treasure was drawn, whatever the stored index says.
TEST_F(TreasureTab, ARebuildAfterAReleaseStartsAtTreasureOne) {
  Levels({{1, 0, 0, 0, 0, 0}, All(2), All(0)});
  OpenTreasure();
  view().OnSelectTreasure(2);
  EXPECT_EQ(data().GetTreasureSelectIndex(), 2);
  EXPECT_TRUE(TrShown(view().GetTreasureCell(3)->Widget("img_icon"))) << "treasure 2's positions are raised";
  Close();
  // One past the delay, so that the closed window is released and the next opening builds it
  // again. Without this step the test would not reach the rebuild it is about.
  Advance(XuiBaseView::kReleaseDelay + 1);
  OpenTreasure();
  EXPECT_EQ(view().GetTreasureTab().select_treasure_index, 1);
  // The selection is held twice, in the view's tab and in the model. Both stood at 2 before the
  // close, so both must come back to 1 or the panel and the model would speak of different
  // treasures.
  EXPECT_EQ(data().GetTreasureSelectIndex(), 1);
  EXPECT_EQ(view().GetTreasureTab().select_pos_index, 1);
  EXPECT_TRUE(TrShown(view().GetTreasureCell(1)->Widget("img_icon")));
  EXPECT_FALSE(TrShown(view().GetTreasureCell(3)->Widget("img_icon"))) << "treasure 1's third position is at 0";
}

TEST_F(TreasureTab, ALevelZeroPositionTipsOnlyWhileItsCostIsMissing) {
  Levels({All(0), All(0), All(0)});
  OpenTreasure();
  // The tip service keeps its last content, so it is emptied before each click. Before the second
  // click this is essential: position 2's tip would still be there and the comparison with ""
  // would fail.
  DescTipService::Instance->SetContent("");
  ClickPos(2);
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("RoleEquiTips", "901"));
  // One item is enough, since the cost is level times the position's item and the step from 0
  // leads to level 1. It is position 3's item, so position 2 would still lack its own.
  SetBag({{kTreasureItem(1, 3), 1}});
  DescTipService::Instance->SetContent("");
  ClickPos(3);
  EXPECT_EQ(DescTipService::Instance->GetContent(), "") << "the cost is held: the selection only";
  EXPECT_EQ(view().GetTreasureTab().select_pos_index, 3);
  EXPECT_EQ(data().GetTreasurePosIndex(), 3);
}

// Runs the same checks at both ends of the five levels. Each pass injects its levels before
// opening and closes at its end, so every case is drawn by an opening of its own.
TEST_F(TreasureTab, ThePositionPanelAtLevelZeroAndAtTheTop) {
  struct Case {
    const char* what;
    int level;
    bool next, cost, enabled, max_label;
  };
  const Case cases[] = {
      {"level 0: level 1's names at zero, its values next", 0, true, true, true, false},
      {"the top: no next list, no cost, disabled", 5, false, false, false, true},
  };
  for (const Case& c : cases) {
    Levels({All(c.level), All(0), All(0)});
    OpenTreasure();
    const auto& tab = view().GetTreasureTab();
    ASSERT_TRUE(tab.cur_list && tab.next_list);
    EXPECT_EQ(tab.next_list->GetCount() > 0, c.next) << c.what;
    // At level 0 there are no attributes of the treasure's own yet, so the current list borrows
    // level 1's names with the value 0. The list must therefore be filled, and the button carries
    // the "ji_huo" image.
    if (c.level == 0) {
      ASSERT_GT(tab.cur_list->GetCount(), 0);
      const AttrShowRow* row = tab.cur_list->GetDataList()[0].AsObject<AttrShowRow>();
      ASSERT_TRUE(row);
      EXPECT_EQ(row->value, 0) << c.what;
      auto* btn = dynamic_cast<Button*>(W("btn_upgrade"));
      EXPECT_EQ(btn->getNormalTexturePath(), ResPath::GetFButtonImg("ji_huo"));
    }
    // The cost has two parts, the text and its background. They must come and go together, or the
    // top level would show an empty bar.
    EXPECT_EQ(!TrTextOf(W("rich_consume")).empty(), c.cost) << c.what;
    EXPECT_EQ(TrShown(W("img_consume_bg")), c.cost) << c.what;
    EXPECT_EQ(TrShown(W("lbl_max_level")), c.max_label) << c.what;
    Close();
  }
}

TEST_F(TreasureTab, TreasureTwoCarriesASecondEffect) {
  Levels({All(1), All(1), All(1)});
  OpenTreasure();
  const auto& tab = view().GetTreasureTab();
  EXPECT_FALSE(TrShown(tab.second_effect->GetAnimNode()));
  view().OnSelectTreasure(2);
  EXPECT_TRUE(TrShown(tab.second_effect->GetAnimNode()));
  EXPECT_EQ(tab.second_effect->GetModelId(), CollectionView::kSecondEffect);
  // Going on to treasure 3 proves that the effect is hidden again, not merely left off until
  // treasure 2 is first chosen.
  view().OnSelectTreasure(3);
  EXPECT_FALSE(TrShown(tab.second_effect->GetAnimNode()));
}

TEST_F(TreasureTab, CarryAndUpgradeRequests) {
  // Position 3 alone keeps treasure 1 from being carried, while treasure 2 has all six at 1 and
  // passes the same check.
  Levels({{1, 1, 0, 1, 1, 1}, All(1), All(0)});
  OpenTreasure();
  // Showing the tab sends an INFO request of its own. Clearing here lets the later checks count
  // from zero and read the carry as sent[0] and the upgrade as sent[1].
  ClearSent();
  view().OnClickTreasureCarry();
  EXPECT_TRUE(Sent<CSReqIdentifyTreasure>().empty()) << "a position at 0";
  EXPECT_EQ(LastHint(), Language::Instance->Text("Collection", "TreasureActTips"));

  view().OnSelectTreasure(2);
  view().OnClickTreasureCarry();
  // The tick is already up although the last injected message still names 0 as the carried
  // treasure.
  EXPECT_TRUE(TrShown(view().CarryTick()));
  ClickPos(4);
  view().OnClickTreasureUpgrade();
  const auto sent = Sent<CSReqIdentifyTreasure>();
  // Exactly two: the refused carry sent nothing, and neither did choosing treasure 2 or position
  // 4. The assertion also guards the two indices below.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].nType, CollectionData::Tr_OpType::CARRY);
  EXPECT_EQ(sent[0].nParam1, 2);
  EXPECT_EQ(sent[1].nType, CollectionData::Tr_OpType::UPGRADE);
  EXPECT_EQ(sent[1].nParam1, 2);
  // For an upgrade nParam1 is the treasure and nParam2 the position, here 2 and 4, both counted
  // from 1.
  EXPECT_EQ(sent[1].nParam2, 4);
  // The server's answer names the carried treasure.
  Levels({{1, 1, 0, 1, 1, 1}, All(1), All(0)}, 2);
  EXPECT_TRUE(TrShown(view().CarryTick()));
}

TEST_F(TreasureTab, TheTabDotFollowsTreasureOneEachRowItsOwn) {
  Levels({All(0), All(0), All(0)});
  SetBag({{kTreasureItem(3, 1), 1}});  // treasure 3's first position can be raised
  // The reminder is fired by hand with treasure 1's own count. The bag holds only an item of
  // treasure 3, so the tab's dot stays dark while row 3 lights its own.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::IdentifyTreasure1),
                          data().GetTreasureRemindNum(1));
  OpenTreasure();
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::collect_treasure_view)) << "treasure 1 has nothing to raise";
  ListView* list = view().GetTreasureTab().treasure_list.get();
  // Rows count from 1, so item 3 is treasure 3's. The check comes before the casts below, which
  // read through the pointer.
  ASSERT_TRUE(list && list->GetItemAt(3));
  EXPECT_TRUE(TrShown(dynamic_cast<TreasureItemReander*>(list->GetItemAt(3))->Widget("img_remind")));
  EXPECT_FALSE(TrShown(dynamic_cast<TreasureItemReander*>(list->GetItemAt(1))->Widget("img_remind")));
}

}  // namespace
