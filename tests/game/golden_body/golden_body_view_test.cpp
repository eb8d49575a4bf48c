// The golden body windows on the headless stage with the real controller: the upgrade tab at
// level 0 and at the top, the level-up effect, the worn-change pop-up and its countdown, the
// tab's red dot across a release, the equipment tab's slots, bag grid, tips and attribute
// windows, and one-key wear.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/common/common_struct.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/golden_body/golden_body_all_rro.h"
#include "game/golden_body/golden_grid_cell.h"
#include "golden_body_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// Drives the two tabs of the golden body window, its pop-up and its attribute windows, and reads
// the result from the built widgets, the recorded tips and the sent messages. A test sets role
// attributes, worn pieces or the bag, steps a frame so that the windows take up the change, and
// then looks. Open must have built a tab before its widgets are read. The effect, the sent
// messages and the notices can outlast a step, so tests clear them or note their count before the
// action under test.
class GoldenBodyWindows : public GoldenBodyHost {
 protected:
  static std::string Text(Node* n) {
    // The cast gives null for a missing node as well as for another kind of node, so both read as
    // the marker text and not as an empty label.
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  // The window's one-shot effect while it shows, else null.
  Node* Effect() {
    Node* e = view().play_eff.get();
    return e && e->isVisible() ? e : nullptr;
  }
  void HideEffect() {
    if (Node* e = view().play_eff.get()) e->setVisible(false);
  }
  BaseCell* Slot(int k) { return view().GetSlotCell(k); }
  std::vector<int64_t> WornRequests() {
    std::vector<int64_t> out;
    for (const CSGoldenBodyWearEquip& m : Sent<CSGoldenBodyWearEquip>()) out.push_back(m.series);
    return out;
  }
  bool Visible(Node* n) { return n && n->isVisible(); }
  // Counts the whole history, so callers compare the number before and after an action.
  static size_t Hints() { return SystemHint::Instance ? SystemHint::Instance->GetHistory().size() : 0; }
};

TEST_F(GoldenBodyWindows, UpgradeTabAtLevelZeroAndAtTheTop) {
  SetCircle(2);
  SetSoul(150);
  Open(TabIndex::golden_body_up);
  const GoldenBodyView::UpgradeTab& t = view().GetUpgradeTab();
  Node* button = view().UpWidget("btn_gb_up");
  ASSERT_TRUE(button && t.prog && t.cur_list && t.next_list);
  EXPECT_EQ(Text(view().UpWidget("lbl_gb_percent")), "150 / 200");
  EXPECT_FLOAT_EQ(t.prog->GetTargetPercent(), 75);
  EXPECT_NE(static_cast<Button*>(button)->getNormalTexturePath().find("087"), std::string::npos) << "the activate image";
  EXPECT_TRUE(XUI::HasButtonEffect(button)) << "lit at level 0 although the soul is short";
  EXPECT_FALSE(t.cur_list->GetView()->isVisible());
  EXPECT_TRUE(Visible(view().UpWidget("rich_gb_not_active")));
  EXPECT_FALSE(Visible(view().UpWidget("lbl_gb_highest")));
  EXPECT_EQ(t.next_list->GetCount(), 2) << "level 1's attack and its wearable circle";

  // Raised to the top while open: the next row is gone.
  SetLevel(4);
  Frame();
  EXPECT_EQ(Text(view().UpWidget("lbl_gb_percent")), "max");
  EXPECT_FLOAT_EQ(t.prog->GetTargetPercent(), 100);
  EXPECT_FALSE(static_cast<Widget*>(button)->isEnabled());
  EXPECT_FALSE(XUI::HasButtonEffect(button));
  EXPECT_TRUE(Visible(view().UpWidget("lbl_gb_highest")));
  // There is no row 5, so the rows shown for level 1 must be gone.
  EXPECT_EQ(t.next_list->GetCount(), 0);
  EXPECT_TRUE(t.cur_list->GetView()->isVisible());
  EXPECT_EQ(t.cur_list->GetCount(), 2) << "level 4's attack and its wearable circle";
  EXPECT_NE(static_cast<Button*>(button)->getNormalTexturePath().find("010"), std::string::npos);
}

TEST_F(GoldenBodyWindows, SoulCoveringTheNextLevelLightsTheButton) {
  SetCircle(2);
  SetLevel(1);
  // One short of the 300 for level 2, so the next change of the soul meets the need exactly.
  SetSoul(299);
  Open(TabIndex::golden_body_up);
  Node* button = view().UpWidget("btn_gb_up");
  EXPECT_FALSE(XUI::HasButtonEffect(button));
  SetSoul(300);
  Frame();
  EXPECT_EQ(Text(view().UpWidget("lbl_gb_percent")), "300 / 300");
  EXPECT_TRUE(XUI::HasButtonEffect(button)) << "the soul change redraws the shown tab";
  ClearSent();
  TapNode(button);
  EXPECT_EQ(Sent<CSReqGoldenBodyInfo>().size(), 1u);
}

TEST_F(GoldenBodyWindows, ALevelChangePlaysTheEffectOnlyOnTheOpenWindow) {
  SetLevel(1);
  Open(TabIndex::golden_body_up);
  // Hidden first, so that an effect seen later must come from a change made after the opening.
  HideEffect();
  SetSoul(10);
  Frame();
  EXPECT_EQ(Effect(), nullptr) << "a soul change plays nothing";
  SetLevel(2);
  Frame();
  Node* effect = Effect();
  ASSERT_TRUE(effect);
  EXPECT_EQ(static_cast<AnimateSprite*>(effect)->GetSheet(), ResPath::GetEffectUiAnimPath(GoldenBodyCtrl::kUpgradeEffect).path);
  EXPECT_EQ(effect->getPositionX(), GoldenBodyCtrl::kUpgradeEffectX);
  EXPECT_EQ(effect->getPositionY(), GoldenBodyCtrl::kUpgradeEffectY);
  EXPECT_EQ(Text(view().UpWidget("lbl_gb_name")), Language::Instance->List("GoldenBody", "Name")[2]);
  HideEffect();
  view().Close();
  Frame();
  SetLevel(3);
  Frame();
  EXPECT_EQ(Effect(), nullptr) << "closed: no effect";
}

TEST_F(GoldenBodyWindows, AWearWhileClosedOpensThePopUpThatMarksTheSlotAndClosesItself) {
  auto marked = [&]() {
    std::vector<int> out;
    // Cell k stands for position kWeaponPos + k; a cell not built yet is passed over.
    for (int k = 0; k < GoldenBodyView::kSlotCount; ++k)
      if (GoldenBodyTipsCell* c = tips().GetCell(k); c && c->GetQualityEffect() == GoldenBodyTipsView::kMarkEffect)
        out.push_back(k);
    return out;
  };
  equip().SetDataList({});
  Frame();
  EXPECT_FALSE(tips().IsOpen()) << "a whole-list reload opens nothing";
  Wear(EquipIndex::Dress, kWeapon);
  Frame();
  EXPECT_FALSE(tips().IsOpen()) << "a position outside the golden body";

  Wear(kHelmetPos, kHelmetLow);
  ASSERT_TRUE(RunUntil([&] { return tips().IsOpen() && tips().GetCell(0) != nullptr; }, 1));
  Frame();
  EXPECT_EQ(GoldenBodyTipsView::Instance, &tips());
  EXPECT_EQ(tips().GetZOrder(), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT + 1);
  EXPECT_EQ(marked(), (std::vector<int>{kHelmetPos - kWeaponPos}));
  EXPECT_EQ(tips().GetCell(kHelmetPos - kWeaponPos)->GetCellItem().item_id, kHelmetLow);

  // A second change 1.5 s on marks only the new slot and keeps the countdown going.
  Step(1.5);
  // Read just before the second wear, so that a restarted countdown would show as a difference.
  const int left = tips().GetCountdown();
  Wear(kWeaponPos, kWeapon);
  Frame();
  EXPECT_EQ(marked(), (std::vector<int>{0}));
  EXPECT_EQ(tips().GetCountdown(), left) << "not restarted";
  // 1.5 s have passed and 1.6 more make 3.1, just over three; a countdown restarted by the second
  // wear would still run until 4.5.
  ASSERT_TRUE(RunUntil([&] { return !tips().IsOpen(); }, 1.6)) << "closed three seconds after the opening";

  // Two changes before a frame: the later position alone is marked.
  Wear(kRingPos, kRing1);
  Wear(kRingRPos, kRing2);
  ASSERT_TRUE(RunUntil([&] { return tips().IsOpen() && tips().GetCell(0) != nullptr; }, 1));
  Frame();
  EXPECT_EQ(marked(), (std::vector<int>{kRingRPos - kWeaponPos}));
  EXPECT_EQ(tips().GetCountdown(), GoldenBodyTipsView::kCountdown) << "each opening counts from three";
}

TEST_F(GoldenBodyWindows, AWornChangeWhileOpenUpdatesTheEquipmentTabNotThePopUp) {
  SetLevel(2);
  Open(TabIndex::golden_body_eq);
  Wear(kHelmetPos, kHelmetHigh);
  Frame();
  EXPECT_FALSE(tips().IsOpen());
  EXPECT_EQ(Slot(kHelmetPos - kWeaponPos)->GetCellItem().item_id, kHelmetHigh);
  // Taking a piece off must clear the record from the cell; item 0 marks an empty one.
  equip().RemoveDataInGrid(kHelmetPos);
  Frame();
  EXPECT_EQ(Slot(kHelmetPos - kWeaponPos)->GetCellItem().item_id, 0) << "an emptied slot empties its cell";
}

TEST_F(GoldenBodyWindows, TheTabsRedDotCountsWhileReleasedAndShowsOnTheRebuiltBar) {
  SetCircle(1);
  Open(TabIndex::golden_body_up);
  view().Close();
  // The missing tab bar is the sign of the release; 7 s leaves room past the five.
  ASSERT_TRUE(RunUntil([&] { return view().GetTabbar() == nullptr; }, 7)) << "released 5 s after closing";
  SetCircle(2);  // level 0 at the opening circle: 1
  // With the bar gone, the count has to be held by the window itself, keyed by tab.
  ASSERT_TRUE(RunUntil([&] { return view().GetRemindTemp().count(TabIndex::golden_body_up) > 0; }, 1));
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::golden_body_up), 1);
  Open(TabIndex::golden_body_up);
  ASSERT_TRUE(view().GetTabbar());
  // The bar is a new one, so the dot must come from the held count.
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::golden_body_up));
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::golden_body_eq));
}

TEST_F(GoldenBodyWindows, TheEquipmentTabShowsWornPiecesTheBagAndTheirTips) {
  SetLevel(2);
  Wear(kWeaponPos, kWeapon);
  // Without the girdle the list runs 1 helmet, 2 necklace, 3 shoes. The necklace stays in although
  // level 2 allows circle 2 and it asks for 4, since the list filters by sex and profession and
  // not by circle.
  SetBag({{kHelmetHigh, 1}, {kGirdleOtherSex, 1}, {kNecklace4, 1}, {kShoesJob0, 1}});
  Open(TabIndex::golden_body_eq);
  const GoldenBodyView::EquipTab& t = view().GetEquipTab();
  ASSERT_TRUE(t.bag && t.role);
  EXPECT_EQ(t.slots.size(), static_cast<size_t>(GoldenBodyView::kSlotCount));
  EXPECT_EQ(Slot(0)->GetCellItem().item_id, kWeapon);
  EXPECT_EQ(t.bag->GetCellCount(), GoldenBodyView::kBagCells);
  EXPECT_EQ(t.bag->GetPageCount(), 6);
  ASSERT_TRUE(view().GetBagList());
  EXPECT_EQ(view().GetBagList()->size(), 3u) << "the other sex's girdle is left out";
  // Grid cells count from 0 and bag entries from 1, so cell 1 holds entry 2; the clicks below take
  // the entry's number.
  auto* necklace = dynamic_cast<GoldenGridCell*>(t.bag->GetCell(1));
  ASSERT_TRUE(necklace);
  EXPECT_EQ(necklace->GetCellItem().item_id, kNecklace4);
  EXPECT_TRUE(necklace->is_golden_equip);

  // A worn slot's tip, an empty slot's nothing; a bag cell's tip with the double-click flag.
  view().OnClickSlot(0);
  view().OnClickSlot(1);
  view().OnClickBagCell(1, false);
  view().OnClickBagCell(3, true);
  // Four clicks give three tips, because slot 1 is empty.
  ASSERT_EQ(tip_opens().size(), 3u);
  EXPECT_EQ(tip_opens()[0].item_id, kWeapon);
  EXPECT_EQ(tip_opens()[0].from, EquipTip::FROM_GOLDEN_BODY);
  EXPECT_EQ(tip_opens()[0].from_index, kWeaponPos);
  EXPECT_EQ(tip_opens()[1].from, EquipTip::FROM_GOLDEN_BODY_EQUIP);
  EXPECT_EQ(tip_opens()[1].item_id, kHelmetHigh);
  EXPECT_FALSE(tip_opens()[1].double_click);
  EXPECT_EQ(tip_opens()[2].item_id, kShoesJob0);
  EXPECT_TRUE(tip_opens()[2].double_click);

  // The bag grid follows the bag.
  SetBag({{kHelmetHigh, 1}});
  Frame();
  EXPECT_EQ(view().GetBagList()->size(), 1u);
  EXPECT_EQ(dynamic_cast<BaseCell*>(t.bag->GetCell(1))->GetCellItem().item_id, 0);

  // The attribute image: the worn pieces at 33 % in the attribute-row window.
  view().OnClickAllAttr();
  Frame();
  EXPECT_TRUE(desc_attr().IsOpen());
  ASSERT_EQ(desc_attr().GetContent().size(), 1u);
  // 50 * 33 / 100 is 16.5, cut to 16.
  EXPECT_EQ(desc_attr().GetContent()[0].value, 16) << "50 at 33 %";
  view().OnClickAllAttrList();
  ASSERT_TRUE(RunUntil([&] { return ctrl().all_attr_view->IsOpen() && ctrl().all_attr_view->GetList(); }, 2));
  Frame();
  EXPECT_EQ(ctrl().all_attr_view->GetList()->GetCount(), 1);

  // The upgrade button goes to the other tab.
  view().OnClickEquipUpgrade();
  ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == TabIndex::golden_body_up; }, 2));
}

// Attack weighs 10 in a score, so rings with 10, 30 and 20 score 100, 300 and 200; with two ring
// positions the 300 and the 200 go out and the 100 stays. Helmets have one position, so one
// request goes out for two of them. The necklace asks for circle 4, which level 3 (3050, so circle
// 3) refuses and level 4 allows.
TEST_F(GoldenBodyWindows, OneKeyWearKeepsTheBestPerPositionAndTriesTwoOfEachPairedKind) {
  // Not an item id: the row leaves open which of the equal helmets is listed first, and the loop
  // reads it from the list.
  constexpr int kEarlierOfTwo = -1;  // whichever of the two the bag list holds first
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> worn;  // position, item
    std::vector<int> bag;
    int level;
    std::vector<int> sent;  // items whose series goes out, in order
    bool notice;
  } cases[] = {
      {"two better helmets: the higher score", {}, {kHelmetLow, kHelmetHigh}, 2, {kHelmetHigh}, false},
      {"equal scores: the earlier in the bag list", {}, {kHelmetHighToo, kHelmetHigh}, 2, {kEarlierOfTwo}, false},
      {"a weapon and a helmet: two requests", {}, {kWeapon, kHelmetLow}, 2, {kWeapon, kHelmetLow}, false},
      {"three rings: the best two", {}, {kRing1, kRing2, kRing3}, 2, {kRing2, kRing3}, false},
      {"a piece above the wear limit is skipped", {}, {kNecklace4}, 3, {}, true},
      {"it is worn once the level allows it", {}, {kNecklace4}, 4, {kNecklace4}, false},
      {"nothing better than what is worn", {{kHelmetPos, kHelmetHigh}}, {kHelmetLow}, 2, {}, true},
  };
  Open(TabIndex::golden_body_eq);
  for (const Case& c : cases) {
    // The window stays open across the rows, so the pieces worn for the row before are taken off
    // first.
    equip().SetDataList({});
    for (auto [pos, id] : c.worn) Wear(pos, id);
    std::vector<std::pair<int, int>> bag;
    for (int id : c.bag) bag.emplace_back(id, 1);
    SetBag(bag);
    SetLevel(c.level);
    // The bag list must be up to date before its first entry is read for the expected series.
    Frame();
    std::vector<int64_t> expected;
    // Requests carry a record's series, not its item id, so the ids are looked up once the bag is
    // filled.
    for (int id : c.sent)
      expected.push_back(id == kEarlierOfTwo ? view().GetBagList()->at(1)->series : SeriesOf(id));
    ClearSent();
    const size_t hints_before = Hints();
    view().OnClickOneKeyWear();
    std::vector<int64_t> got = WornRequests();
    // Sorting both sides compares which series go out and how often, and leaves the order open.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.what;
    // The notice is expected exactly in the rows where nothing is sent.
    EXPECT_EQ(Hints() > hints_before, c.notice) << c.what;
  }
}

// Having no list at all differs from a list without a better piece: the rows above that send
// nothing raise a notice, while here there must be none.
TEST_F(GoldenBodyWindows, OneKeyWearWithoutABagListDoesNothing) {
  Open(TabIndex::golden_body_eq);
  ASSERT_FALSE(view().GetBagList()) << "the bag holds no list";
  const size_t hints_before = Hints();
  view().OnClickOneKeyWear();
  EXPECT_TRUE(Sent<CSGoldenBodyWearEquip>().empty());
  EXPECT_EQ(Hints(), hints_before);
}

}  // namespace
