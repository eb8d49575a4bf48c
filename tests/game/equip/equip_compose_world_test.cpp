// The compose screens in the whole program against the devserver: a role at the compose row's
// level opens the compose window from its HUD icon at tab 1 with its dots, and composes one in
// the refinement window's compose tab; the devserver's answer with its bag change plays the
// compose effect and the slots, the recipe's dot and the strip's dot follow the recount.
#include <gtest/gtest.h>

#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_view.h"
#include "game/equipment/compose_renders.h"
#include "game/equipment/equipment_compose_view.h"
#include "game/equipment/equipment_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Tab 1's first recipe of the shipped table: ten of item 350 make one 351 (type 5, suit 1,
// position 1).
constexpr int kMaterial = 350;
constexpr const char* kComposeScenario = R"({"equip_sys": {"level": 120,
    "bag": [{"item_id": 350, "num": 10, "series": 777201}]}})";

EquipSysView& ComposeView() { return *EquipSysCtrl::Instance->GetView(); }
EquipmentComposeView& Window() { return *EquipSysCtrl::Instance->GetComposeView(); }

MainUiIcon* ComposeIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top1_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::EquipmentCompose && i->IsVisible()) return i;
  return nullptr;
}

std::string SlotText(int k) {
  BaseGrid* grid = ComposeView().GetDemandGrid();
  BaseRender* slot = grid ? grid->GetCell(k) : nullptr;
  std::string s;
  if (auto* r = slot ? dynamic_cast<RichText*>(slot->node_t_list["rich_need_num"].get()) : nullptr)
    for (const RichElement& e : r->getElements()) s += e.text;
  return s;
}

bool ComposeEffectPlayed() {
  Node* root = ComposeView().GetRootNode();
  if (!root) return false;
  const AnimRes res = ResPath::GetEffectUiAnimPath(903);
  for (const auto& child : root->getChildren())
    if (auto* sprite = dynamic_cast<AnimateSprite*>(child.get()); sprite && sprite->GetSheet() == res.path) return true;
  return false;
}

class EquipComposeWorld : public WorldFixture {};

TEST_F(EquipComposeWorld, TheIconOpensTheWindowAndTheComposeTabComposesOne) {
  ASSERT_TRUE(EnterWorld({.account = "compose_w1", .scenario = kComposeScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 120 && items.GetItemNumInBagById(kMaterial) == 10;
  }));

  // The HUD icon of the compose row opens the compose window at tab 1 with its dots.
  EXPECT_EQ(Control("/dev/give?account=compose_w1&item=561"), "ok 1");  // a bag change counts again
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return ComposeIcon() != nullptr; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(ComposeIcon());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().GetTabbar() && Window().GetAccordion(); }));
  EXPECT_EQ(Window().CurComposeTab(), 1);
  ASSERT_TRUE(RunUntil([] { return Window().GetTabbar()->GetRemindByIndex(1); }))
      << "count " << RemindManager::Instance->GetRemind("EQCOMPOSE1") << " kept " << Window().GetRemindTemp().size()
      << " nodes " << EquipmentData::Instance->GetAccordionInfo(1).size();
  ViewManager::Instance->Close(ViewName::EquipmentCompose);
  ASSERT_TRUE(RunUntil([] { return !Window().IsOpen(); }));

  // Main entry 2 of the refinement window shows the compose tab.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView));
  ASSERT_TRUE(RunUntil([] { return ComposeView().IsOpen() && ComposeView().GetMainBar(); }));
  ComposeView().SelectTabCallback(2);
  ASSERT_TRUE(RunUntil([] { return ComposeView().GetShowIndex() == EquipSysView::Tab::Compose && ComposeView().GetComposeStrip(); }));
  ScrollTabbar* strip = ComposeView().GetComposeStrip();
  ASSERT_TRUE(RunUntil([&] { return strip->GetRemindByIndex(1); }));

  // A tab, a group and a recipe fill the panel from the bag.
  strip->SelectIndex(1);
  AccordionCustom* acc = ComposeView().GetComposeAccordion();
  acc->SetExpandByIndex(1, 1, 1, false);
  acc->SetExpandByIndex(1, 2, 2, false);
  ListView* list = ComposeView().GetRecipeList();
  ASSERT_TRUE(RunUntil([&] { return list->GetCount() > 0 && list->GetItemAt(1); }));
  list->SelectIndex(1);
  ASSERT_TRUE(RunUntil([] { return SlotText(0) == "10/10"; })) << SlotText(0);
  auto* row = dynamic_cast<ComposeAccordionItemRender*>(list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsRemindShown());

  // One compose: the request, the answer's bag change, the effect and the recounts.
  ComposeView().OnClickOneCompose();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMaterialyCompose").empty(); }));
  const auto fields = Received("CSMaterialyCompose").back()["fields"];
  EXPECT_EQ(fields["composeType"], 5);
  EXPECT_EQ(fields["composeSuit"], 1);
  EXPECT_EQ(fields["composePosIndex"], 1);
  EXPECT_EQ(fields["composeCount"], 1);
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(kMaterial) == 0; }));
  ASSERT_TRUE(RunUntil([] { return ComposeEffectPlayed(); }));
  ASSERT_TRUE(RunUntil([] { return SlotText(0) == "0/10"; })) << SlotText(0);
  ASSERT_TRUE(RunUntil([&] { return !row->IsRemindShown(); }));
  ASSERT_TRUE(RunUntil([&] {
    auto it = ComposeView().GetComposeRemindTemp().find(1);
    return it != ComposeView().GetComposeRemindTemp().end() && strip->GetRemindByIndex(1) == (it->second > 0);
  }));
}

}  // namespace
