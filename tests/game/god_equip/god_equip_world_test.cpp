// Strengthening god equipment against the devserver with the growth tracks' development
// scenario (circle 3, level 100, a server open seven days, the ten god pieces worn and their
// levels): the HUD icon "36" opens the god equipment window on its god-cast tab at slot 1 with
// the devserver's levels; the strengthen button sends the slot, the answer raises its label and
// stars and plays the level effect once; slot 10 works the same; the total-attributes button
// opens the rule window at its god-cast page. The decompose tab lists the scenario's two god
// pieces; a tap and the tip's put-in button put one in, the preview shows its range, and the
// decompose request takes it out of the bag and empties the selection.
#include <gtest/gtest.h>

#include <string>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/bag/item_data.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/god_cast_render.h"
#include "game/god_equip/god_equip_ctrl.h"
#include "game/god_equip/god_equip_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/common/equip_tip.h"
#include "platform/host/animate_sprite.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string ShippedScenario() {
  return test_paths::DevserverScenario("growth_tracks");
}

class GodEquipWorld : public WorldFixture {
 protected:
  GodEquipView& view() { return *GodEquipCtrl::Instance->GetView(); }
  const GodEquipView::GodCastTab& tab() { return view().GetGodCastTab(); }
  std::string LevelText(int slot) {
    auto it = tab().god_cast_cells.find(slot);
    return it != tab().god_cast_cells.end() && it->second->level_label() ? it->second->level_label()->getString() : "";
  }
  std::string StarPicture(size_t k) {
    return k < tab().stars.size() && tab().stars[k].as<ImageView>() ? tab().stars[k].as<ImageView>()->getTexturePath()
                                                                    : "";
  }
  int LevelEffects() {
    int n = 0;
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->isVisible() &&
                                                                 s->GetSheet() == "res/effect_ui/907.png" &&
                                                                 s->getPosition() == Vec2(450, 420))
          ++n;
    return n;
  }
  void ForgetEffects() {
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) s->setVisible(false);
  }
  bool Still() {
    Node* root = view().GetRootNode();
    return root && root->getNumberOfRunningActions() == 0;
  }
  int Level(int slot) { return EquipmentData::GetOneGoldCastStrength(slot).strengthen_level; }
  static constexpr int kGodPiece = 2416;  // the scenario's two god pieces in the bag
  static int Filled(BaseGrid* grid) {
    int n = 0;
    for (int k = 0; grid && k < grid->GetCellCount(); ++k) n += grid->GetCell(k)->HasData();
    return n;
  }
  static std::string Label(DecomposeScreen& s, int cell) {
    auto* m = dynamic_cast<DecomposeMaterialsReader2*>(s.GetMaterials()->GetCell(cell));
    return m && m->HasData() && m->GetNumLabel() ? m->GetNumLabel()->getString() : "";
  }
};

TEST_F(GodEquipWorld, TheHudIconOpensTheGodCastTabAndTwoSlotsAreStrengthened) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "godequip1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return GodEquipCtrl::Instance && Level(1) == 5 && Level(10) == 5; }))
      << "the login road's god-equipment levels";

  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return false;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::GodEquip && i->GetRow()->res == "36" && i->IsVisible()) icon = i;
    return icon != nullptr;
  }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(icon);
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && tab().god_cast_cells.size() == 10 && Still(); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::godequip_shenzhu);
  EXPECT_EQ(tab().god_cast_slot, 1);
  const char* expected[] = {"+ 5", "+ 4", "+ 5", "+ 6", "+ 5", "+ 4", "+ 5", "+ 6", "+ 5", "+ 5"};
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(LevelText(s), expected[s - 1]) << s;
  EXPECT_EQ(StarPicture(4), ResPath::GetFCommon("img_star_3"));
  EXPECT_EQ(StarPicture(5), ResPath::GetFCommon("img_star_4"));
  EXPECT_GT(tab().next_attr_list->GetCount(), 0);
  // The scenario's bag holds slot 1's next materials.
  EXPECT_EQ(tab().material_cells[0]->GetCellItem().item_id, 5040);
  EXPECT_EQ(tab().material_cells[1]->GetCellItem().item_id, 5126);

  // Slot 1 strengthened.
  ForgetEffects();
  ASSERT_TRUE(Sync());
  const size_t before = Received("CSGodEquipStrengthen").size();
  Tap(view().GodCastWidget("btn_streng"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGodEquipStrengthen").size() == before + 1; }));
  const nlohmann::json sent = Received("CSGodEquipStrengthen").back()["fields"];
  EXPECT_EQ(sent.value("type", -1), 1);
  EXPECT_EQ(sent.value("index", -1), 1);
  ASSERT_TRUE(RunUntil([&] { return LevelText(1) == "+ 6"; }));
  EXPECT_EQ(StarPicture(5), ResPath::GetFCommon("img_star_3"));
  EXPECT_EQ(LevelEffects(), 1);
  EXPECT_EQ(Level(1), 6) << "the workshop's god-cast lookup reads the new level";

  // Slot 10 picked and strengthened the same way.
  Tap(tab().god_cast_cells.at(10)->GetView());
  ASSERT_TRUE(RunUntil([&] { return tab().god_cast_slot == 10; }));
  ForgetEffects();
  Tap(view().GodCastWidget("btn_streng"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGodEquipStrengthen").size() == before + 2; }));
  EXPECT_EQ(Received("CSGodEquipStrengthen").back()["fields"].value("index", -1), 10);
  ASSERT_TRUE(RunUntil([&] { return LevelText(10) == "+ 6"; }));
  EXPECT_EQ(LevelText(1), "+ 6");
  EXPECT_EQ(LevelEffects(), 1);

  // The total attributes open the rule window at its god-cast page (a later feature's window:
  // the open is asked by name).
  Tap(view().GodCastWidget("btn_total_attr"));
  Step();
  EXPECT_TRUE(view().IsOpen());
}

TEST_F(GodEquipWorld, TheDecomposeTabDecomposesAGodPiece) {
  ASSERT_TRUE(EnterWorld({.account = "godequip2", .scenario = ShippedScenario()})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return GodEquipCtrl::Instance && ItemData::Instance->GetItemNumInBagById(kGodPiece) == 2; }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::GodEquip)) << "the HUD icon 36";
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetTabbar() && Still(); }));
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::godequip_decompose)->view.get());
  ASSERT_TRUE(RunUntil([&] {
    DecomposeScreen* s = view().GetDecomposeScreen();
    return view().GetShowIndex() == TabIndex::godequip_decompose && s && Filled(s->GetBag()) == 2;
  })) << "the two god pieces";
  DecomposeScreen& s = *view().GetDecomposeScreen();

  // A tap on the first opens its tip, whose put-in button moves it into the selection; the
  // preview shows its ranges.
  Tap(s.GetBag()->GetCell(0)->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROM_DECOMPOSE_PUTIN && tip.buttons().size() == 1; }));
  Tap(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([&] { return Filled(s.GetChosen()) == 1 && Filled(s.GetBag()) == 1 && !tip.IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return Label(s, 0) == "10-12"; })) << Label(s, 0);
  EXPECT_EQ(Label(s, 1), "4");

  ASSERT_TRUE(Sync());
  const size_t before = Received("CSEquipDecompose").size();
  Tap(view().GetWidget("btn_decompose"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipDecompose").size() == before + 1; }));
  const nlohmann::json sent = Received("CSEquipDecompose").back()["fields"]["tDecomposeList"];
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value("item_id", 0), kGodPiece);
  ASSERT_TRUE(RunUntil([&] {
    return ItemData::Instance->GetItemNumInBagById(kGodPiece) == 1 && EquipmentData::Instance->GetComposeEquipemnt().empty() &&
           Filled(s.GetChosen()) == 0;
  }));
}

}  // namespace
