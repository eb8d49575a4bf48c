// The golden body and the four symbols against the devserver with the growth tracks' development
// scenario (circle 3, 500 circle soul, golden body level 0; base pieces in the bag: a weapon for
// every profession 11101, helmets 11102 < 11103, rings 11104 < 11105 < 11106, a necklace 11107 asking for
// circle 4, a girdle 11109 for the other sex; the four symbols at levels 1, 0, 2, 0 with the blue
// dragon's slot-1 piece 4117 in the bag):
// - the HUD icon "28" opens the golden body window on its upgrade tab at level 0; the activate
//   tap raises it and the attribute change plays the upgrade effect; on the equipment tab the
//   one-key tap wears the weapon, the better helmet and the two best rings, the devserver's moves
//   fill the slots and the bag grid drops them; the two attribute images open their windows;
//   with the window closed a wear opens the pop-up that closes itself three seconds later;
// - the HUD icon "27" opens the four symbols window; the level-up tap brings the new levels and
//   the effect, a tap on an empty slot with a fitting piece opens the chooser; opened by name
//   with the number 3 it shows the white tiger.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/four_inages/four_inages_data.h"
#include "game/four_inages/four_inages_view.h"
#include "game/golden_body/golden_body_all_rro.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_body_tips_view.h"
#include "game/golden_body/golden_body_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kWeapon = 11101, kHelmetLow = 11102, kHelmetHigh = 11103, kRingLow = 11104, kRingMid = 11105, kRingHigh = 11106,
              kNecklace4 = 11107, kOtherSex = 11109;
constexpr int kBlueDragonPiece = 4117;

class GoldenBodyWorld : public WorldFixture {
 protected:
  static GoldenBodyView& view() { return *GoldenBodyCtrl::Instance->view; }
  static std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "";
  }
  static const ItemRecord* Worn(int pos) { return EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr; }
  static bool InBag(int item_id) { return ItemData::Instance && ItemData::Instance->GetItem(item_id) != nullptr; }
  bool Enter(const char* account) {
    if (!EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("growth_tracks")})) return false;
    if (!PassWelcome() || !PassBetterHelmet()) return false;
    if (!RunUntil([] { return InBag(kWeapon) && InBag(kRingHigh) && RoleData::Instance &&
                              RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE_SOUL) == 500; }))
      return false;
    ViewManager::Instance->Close("BossBountyView");
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return true;
  }
};

TEST_F(GoldenBodyWorld, RaisedAndWornFromTheHudIcon) {
  ASSERT_TRUE(Enter("golden1")) << failure();
  ASSERT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX), 0) << "the scenario's girdle is for the other sex";
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GoldenBody)) << "the HUD icon 28";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::golden_body_up); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::golden_body_up);
  Node* button = view().UpWidget("btn_gb_up");
  ASSERT_TRUE(button);
  EXPECT_NE(static_cast<Button*>(button)->getNormalTexturePath().find("087"), std::string::npos);
  EXPECT_TRUE(view().UpWidget("rich_gb_not_active")->isVisible());
  EXPECT_EQ(Text(view().UpWidget("lbl_gb_percent")), "500 / 125");

  // Activation: the level attribute comes back and the effect plays.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSReqGoldenBodyInfo").size();
  Tap(button);
  ASSERT_TRUE(RunUntil([&] { return Received("CSReqGoldenBodyInfo").size() == asked + 1; }));
  ASSERT_TRUE(RunUntil([] { return GoldenBodyData::GetLevel() == 1; }));
  ASSERT_TRUE(RunUntil([] { return view().play_eff.get() && view().play_eff.get()->isVisible(); })) << "effect 1000";
  EXPECT_EQ(view().play_eff.get()->getPositionX(), GoldenBodyCtrl::kUpgradeEffectX);
  ASSERT_TRUE(RunUntil([] { return view().GetUpgradeTab().cur_list && view().GetUpgradeTab().cur_list->GetCount() > 0; }));
  EXPECT_FALSE(view().UpWidget("rich_gb_not_active")->isVisible());
  EXPECT_NE(static_cast<Button*>(button)->getNormalTexturePath().find("010"), std::string::npos);

  // The equipment tab, tapped on the bar; one-key wear.
  RadioButton::Toggle* eq_tab = view().GetTabbar()->GetToggleOfTab(TabIndex::golden_body_eq);
  ASSERT_TRUE(eq_tab);
  Tap(eq_tab->view.get());
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::golden_body_eq) && view().GetBagList(); }));
  std::set<int> listed;
  for (const auto& [n, record] : *view().GetBagList()) listed.insert(record->item_id);
  for (int id : {kWeapon, kHelmetLow, kHelmetHigh, kRingLow, kRingMid, kRingHigh, kNecklace4})
    EXPECT_EQ(listed.count(id), 1u) << id;
  EXPECT_EQ(listed.count(kOtherSex), 0u) << "the other sex's girdle is left out";
  ASSERT_TRUE(Sync());
  const size_t worn_before = Received("CSGoldenBodyWearEquip").size();
  Tap(view().EqWidget("btn_gb_wear"));
  ASSERT_TRUE(Sync());
  const nlohmann::json sent = Received("CSGoldenBodyWearEquip");
  ASSERT_EQ(sent.size(), worn_before + 4) << "the weapon, the better helmet and the two best rings";
  ASSERT_TRUE(RunUntil([] {
    return Worn(EquipIndex::itGoldBodyWeaponPos) && Worn(EquipIndex::itGoldBodyHelmetPos) &&
           Worn(EquipIndex::itGoldBodyRingPos) && Worn(EquipIndex::itGoldBodyRingRPos);
  }));
  EXPECT_EQ(Worn(EquipIndex::itGoldBodyWeaponPos)->item_id, kWeapon);
  EXPECT_EQ(Worn(EquipIndex::itGoldBodyHelmetPos)->item_id, kHelmetHigh);
  const std::set<int> rings = {Worn(EquipIndex::itGoldBodyRingPos)->item_id, Worn(EquipIndex::itGoldBodyRingRPos)->item_id};
  EXPECT_EQ(rings, (std::set<int>{kRingMid, kRingHigh}));
  EXPECT_EQ(Worn(EquipIndex::itGoldBodyNecklacePos), nullptr) << "circle 4 is above level 1's limit";
  ASSERT_TRUE(RunUntil([] {
    if (!view().GetBagList()) return false;
    for (const auto& [n, record] : *view().GetBagList())
      if (record->item_id == kWeapon || record->item_id == kHelmetHigh || record->item_id == kRingMid ||
          record->item_id == kRingHigh)
        return false;
    return true;
  })) << "the bag grid drops the worn pieces";
  ASSERT_TRUE(RunUntil([] { return view().GetSlotCell(0) && view().GetSlotCell(0)->GetCellItem().item_id == kWeapon; }))
      << "the worn change fills the slot";
  EXPECT_TRUE(InBag(kHelmetLow) && InBag(kRingLow) && InBag(kNecklace4) && InBag(kOtherSex));

  // The two attribute images.
  Tap(view().EqWidget("img_gb_all_attr"));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::GoldenBodyAllRro); }));
  ASSERT_TRUE(RunUntil([] {
    return GoldenBodyCtrl::Instance->all_attr_view->GetList() && GoldenBodyCtrl::Instance->all_attr_view->GetList()->GetCount() > 0;
  }));
  GoldenBodyCtrl::Instance->all_attr_view->Close();
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::GoldenBodyAllRro); }));
  Tap(view().EqWidget("img_gb_attr"));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::DescAttr); }));
  ViewManager::Instance->Close(ViewName::DescAttr);

  // Closed: a wear from elsewhere opens the pop-up with that slot marked; it closes by itself.
  view().Close();
  ASSERT_TRUE(RunUntil([] { return !view().IsOpen(); }));
  ASSERT_TRUE(Sync());
  const ItemRecord* low_ring = ItemData::Instance->GetItem(kRingLow);
  ASSERT_TRUE(low_ring);
  ItemRecord ring = *low_ring;
  // Both ring hands hold a ring: the devserver puts the low ring on the left hand.
  GoldenBodyCtrl::SendGoldenBodyWearReq(ring.series);
  GoldenBodyTipsView* tips = GoldenBodyCtrl::Instance->tips_view.get();
  ASSERT_TRUE(RunInStep([&] { return tips->IsOpen() && tips->GetCell(0) != nullptr; }));
  Step();
  int marked = -1;
  for (int k = 0; k < GoldenBodyView::kSlotCount; ++k)
    if (tips->GetCell(k)->GetQualityEffect() == GoldenBodyTipsView::kMarkEffect) marked = k;
  EXPECT_EQ(marked, EquipIndex::itGoldBodyRingPos - EquipIndex::itGoldBodyWeaponPos);
  Advance(3.1);
  EXPECT_FALSE(tips->IsOpen()) << "closed three seconds after opening";
}

TEST_F(GoldenBodyWorld, TheFourSymbolsFromTheHudIcon) {
  ASSERT_TRUE(Enter("golden2")) << failure();
  ASSERT_TRUE(RunUntil([] {
    return FourInagesData::Instance && FourInagesData::Instance->GetFourInagesLevel(FourInagesData::SystemIndex::BaiHu) == 2 &&
           InBag(kBlueDragonPiece);
  }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::FourInagesView)) << "the HUD icon 27";
  FourInagesView* four = FourInagesCtrl::Instance->view.get();
  ASSERT_TRUE(RunUntil([&] { return four->IsLoadedIndex(TabIndex::four_inages_view) && four->GetEquipCell(1); }));
  // The blue dragon (the first with a better piece) at level 0.
  ASSERT_TRUE(RunUntil([&] { return four->GetSelect() == FourInagesData::SystemIndex::QingLong; }));
  EXPECT_TRUE(four->HasEquipDot(1)) << "its slot-1 piece is in the bag";

  // The level-up tap: the devserver's levels and the effect.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSFourInages").size();
  Tap(four->FiWidget("btn_four_inages_level_up"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSFourInages").size() == asked + 1; }));
  ASSERT_TRUE(RunUntil([] { return FourInagesData::Instance->GetFourInagesLevel(FourInagesData::SystemIndex::QingLong) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return four->play_eff.get() && four->play_eff.get()->isVisible(); }));
  EXPECT_EQ(four->play_eff.get()->getPositionX(), FourInagesCtrl::kUpgradeEffectX);

  // An empty slot with a fitting piece: the chooser.
  ASSERT_TRUE(RunUntil([&] { return four->GetSelect() == FourInagesData::SystemIndex::QingLong && four->HasEquipDot(1); }));
  Tap(four->GetEquipCell(1)->GetView());
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::EquipmentChooseView); }));
  ViewManager::Instance->Close(ViewName::EquipmentChooseView);
  four->Close();
  ASSERT_TRUE(RunUntil([&] { return !four->IsOpen(); }));

  // Opened by name with the number 3: the white tiger.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::FourInagesView, TabIndex::four_inages_view, ViewValue(3)));
  ASSERT_TRUE(RunUntil([&] { return four->IsOpen() && four->IsLoadedIndex(TabIndex::four_inages_view); }));
  Step();
  EXPECT_EQ(four->GetSelect(), FourInagesData::SystemIndex::BaiHu);
}

}  // namespace
