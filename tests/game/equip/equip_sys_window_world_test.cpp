// The refinement window in the whole program against the devserver: the HUD icon of a role at
// the icon's level opens it at the strengthen tab, the cheapest affordable position is
// strengthened and the scripted cost takes the dots down; the suit area opens the master popup,
// whose light-up the devserver answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/equip/strength_master_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// A role of the icon's level 65 wears the weapon (key 1) beside its usual helmet (key 3), both at
// level 0, and holds two of each first-level material: both are affordable. Each strengthening
// pays one of each.
constexpr const char* kSysWindowScenario = R"({"equip_sys": {
    "level": 65,
    "worn": [{"slot": 0, "item_id": 11011}],
    "bag": [{"item_id": 4801, "num": 2, "series": 777101}, {"item_id": 4802, "num": 2, "series": 777102}]},
  "replies": [
    {"when": "CSEquipPosStrong", "match": {"opId": 1, "index": 1}, "after": true,
     "send": [{"msg": "SCItemChangeNum", "fields": {"series": 777101, "num": 1}},
              {"msg": "SCItemChangeNum", "fields": {"series": 777102, "num": 1}}]},
    {"when": "CSEquipPosStrong", "match": {"opId": 1, "index": 3}, "after": true,
     "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 777101}},
              {"msg": "SCDeleteOneItem", "fields": {"series": 777102}}]}]})";

EquipSysView& View() { return *EquipSysCtrl::Instance->GetView(); }
EquipSysData& SysWindowModel() { return *EquipSysCtrl::Instance->data; }
int Level(int slot) {
  const StrengthPosRecord* r = SysWindowModel().getCurStrengthLv(1, slot);
  return r ? r->strengthen_level : -1;
}
MainUiIcon* RefineIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top1_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::EquipSysView && i->IsVisible()) return i;
  return nullptr;
}
bool RowDot(int place) {
  BaseRender* row = View().GetPosList() ? View().GetPosList()->GetItemAt(place) : nullptr;
  return row && row->node_t_list["img_reddot"] && row->node_t_list["img_reddot"]->isVisible();
}

class EquipSysWindowWorld : public WorldFixture {};

TEST_F(EquipSysWindowWorld, TheHudIconOpensTheStrengthenTabAndAPositionIsStrengthened) {
  ASSERT_TRUE(EnterWorld({.account = "equip_win1", .scenario = kSysWindowScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && items.GetItemNumInBagById(4801) == 2 &&
           EquipData::Instance->GetGridData(EquipIndex::Weapon) && SysWindowModel().strengthList.size() == 4;
  }));

  // The HUD's icon with its dot; a click opens the strengthen tab at the weapon. (The counts of
  // the login come before the role's level reaches the client; a bag change counts again.)
  EXPECT_EQ(Control("/dev/give?account=equip_win1&item=561"), "ok 1");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return RefineIcon() != nullptr; }));
  ASSERT_TRUE(RunUntil([] { return RefineIcon()->GetRemindNum() > 0; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(RefineIcon());
  ASSERT_TRUE(RunUntil([] { return View().IsOpen() && View().GetPosList() && View().GetPosList()->GetCount() == 2; }));
  Advance(0.1);
  EXPECT_EQ(View().GetShowIndex(), EquipSysView::Tab::Strengthen);
  EXPECT_EQ(View().GetMainBar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(View().GetHoriBar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(View().verti_index, 1);
  EXPECT_EQ(View().sel_item, 1);
  EXPECT_TRUE(RowDot(1));
  EXPECT_TRUE(RowDot(2));
  EXPECT_TRUE(View().GetMainBar()->GetRemindByIndex(1));

  auto file = std::filesystem::path(data_dir()) / "equip_sys_strengthen.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "equip_sys_strengthen.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // The weapon goes to level 1 and pays; the selection moves to the helmet.
  View().OnClickStrengthBtn();
  ASSERT_TRUE(RunUntil([&] { return Level(0) == 1 && items.GetItemNumInBagById(4801) == 1; }));
  const auto first = Received("CSEquipPosStrong").back()["fields"];
  EXPECT_EQ(first["opId"], 1);
  EXPECT_EQ(first["zhuangId"], 1);
  EXPECT_EQ(first["index"], 1);
  ASSERT_TRUE(RunUntil([] { return View().sel_item == 2; }));
  EXPECT_EQ(View().GetLevelNumber(false)->GetText(), "0");
  EXPECT_FALSE(RowDot(1)) << "level 2 costs more than the bag holds";

  // The helmet too: nothing is affordable any more, every dot goes.
  View().OnClickStrengthBtn();
  ASSERT_TRUE(RunUntil([&] { return Level(2) == 1 && items.GetItemNumInBagById(4802) == 0; }));
  EXPECT_EQ(Received("CSEquipPosStrong").back()["fields"]["index"], 3);
  ASSERT_TRUE(RunUntil([] { return !RowDot(1) && !RowDot(2) && !View().GetMainBar()->GetRemindByIndex(1); }));
  ASSERT_TRUE(RunUntil([] { return RefineIcon() && RefineIcon()->GetRemindNum() == 0; }));

  // A tap on the suit area opens the master popup; its light-up is answered and redrawn.
  Tap(View().GetWidget("layout_master_suit"));
  StrengthMaster& master = *EquipSysCtrl::Instance->GetStrengthMaster();
  ASSERT_TRUE(RunUntil([&] { return master.IsOpen() && master.GetStepList() != nullptr; }));
  const size_t suits_before = Received("CSEquipPosStrong").size();
  master.OnClickLightUp();
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipPosStrong").size() == suits_before + 1; }));
  EXPECT_EQ(Received("CSEquipPosStrong").back()["fields"]["opId"], 3);
  ASSERT_TRUE(RunUntil([] { return SysWindowModel().GetSuitList()[1] == 1; }));
  EXPECT_TRUE(master.IsOpen());
}

}  // namespace
