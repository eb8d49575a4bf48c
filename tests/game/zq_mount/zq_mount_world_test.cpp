// The current mount against the devserver on the world fixture, with the development scenario:
// the skins asked at login, the HUD icon's dot, the window from the icon on its sword tab, the
// upgrade tab's list with the owned skin's stars and countdown, and a skin activated, made the
// current mount and ridden; the sword tab with the scenario's grade 1 worn whole, its box making
// the grade's mount current and grade 2's empty slot leading to the item source popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

std::string DevScenario() {
  return test_paths::DevserverScenario("companion_mounts");
}

std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

class ZQMountWorld : public WorldFixture {
 protected:
  ZQMountData& model() { return *ZQMountCtrl::Instance->GetData(); }
  ZQMountView& view() { return *ZQMountCtrl::Instance->GetView(); }
  MainuiView& hud() { return *MainuiCtrl::Instance->GetView(); }
  int Stars() {
    int n = 0;
    for (int i = 1; i <= ZQMountView::kStars; ++i) {
      Node* s = view().GetWidget("img_skill_star_" + std::to_string(i));
      n += s && s->isVisible() ? 1 : 0;
    }
    return n;
  }
  std::string UseImage() {
    Node* used = view().GetWidget("btn_mount_active_used");
    auto* img = dynamic_cast<ImageView*>(used ? used->getChildByName("btn_img_used") : nullptr);
    return img ? img->getTexturePath() : "";
  }
};

TEST_F(ZQMountWorld, ASkinActivatedWornAndRidden) {
  ASSERT_TRUE(EnterWorld({.account = "zqmount1", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  // Asked at login, before any window: the owned skin arrives with its time limit.
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMagicMountsInfo").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return model().GetMagicInfoById(21).magiclevel == 3; }));
  EXPECT_FALSE(view().IsLoaded());

  // The HUD icon "256" carries the group's dot once the bag pays an activation.
  ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=3403"), "ok 1");
  auto icon = [&]() -> MainUiIcon* {
    for (MainUiIcon* i : hud().GetIconbar()->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == ViewName::ZQMountView && i->IsVisible()) return i;
    return nullptr;
  };
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return icon() != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(RemindGroupName::ZQMountGroup) > 0; }));

  // A tap opens the window on its sword tab.
  hud().GetIconbar()->OnClickIcon(icon());
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_xianjian) && view().GetTabbar(); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::zq_xianjian);

  // The upgrade tab: skin 21 owned at level 3 with its countdown in days, hours and minutes.
  view().SelectTabCallback(TabIndex::zq_mount);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::zq_mount) && view().GetChooseID() == 21; }));
  ASSERT_TRUE(RunUntil([&] { return Stars() == 3; }));
  const std::string left = RichOf(view().GetWidget("rich_max_mount_time"));
  EXPECT_NE(left.find("2天"), std::string::npos) << left;
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::zq_mount));

  // Activating skin 23 plays 901 and shows one star.
  BaseGrid* grid = view().GetMountGrid();
  ASSERT_NE(grid, nullptr);
  grid->SelectCellByIndex(2);
  ASSERT_EQ(view().GetChooseID(), 23);
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_mount_active")));
  ASSERT_TRUE(RunUntil([&] { return model().GetMagicInfoById(23).magiclevel == 1; }));
  EXPECT_EQ(Received("CSMagicMountsUpgrade").back()["fields"]["skinid"], 23);
  EXPECT_EQ(ZQMountCtrl::Instance->last_play_effect(), ZQMountCtrl::kActiveSuccEffect);
  ASSERT_TRUE(RunUntil([&] { return Stars() == 1 && view().GetChooseID() == 23; }));

  // The use button makes it the current mount; then it gets on and off.
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_mount_active_used")));
  ASSERT_TRUE(RunUntil([&] { return model().GetCurMountsID() == 23; }));
  ASSERT_TRUE(RunUntil([&] { return grid->GetCell(2)->node_t_list["img_mount_wear"]->isVisible(); }));
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_mount_active_used")));
  ASSERT_TRUE(RunUntil([&] { return model().GetCurMountsState() == 1; }));
  EXPECT_EQ(Received("CSRideMountReq").back()["fields"]["nOpType"], 1);
  ASSERT_TRUE(RunUntil([&] { return UseImage() == ResPath::GetMountRes("mount_xiexia"); }));
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_mount_active_used")));
  ASSERT_TRUE(RunUntil([&] { return model().GetCurMountsState() == 0; }));
  EXPECT_EQ(Received("CSRideMountReq").back()["fields"]["nOpType"], 2);
  ASSERT_TRUE(RunUntil([&] { return UseImage() == ResPath::GetMountRes("mount_use_zi"); }));

  // A picture of the upgrade tab: the grid, the model and both lists.
  EXPECT_GT(view().GetCurAttrList()->GetCount(), 0);
  EXPECT_GT(view().GetNextAttrList()->GetCount(), 0);
  auto file = std::filesystem::path(data_dir()) / "zq_mount_upgrade_tab.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "zq_mount_upgrade_tab.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
}

TEST_F(ZQMountWorld, TheSwordTabWornWholeAndItsMount) {
  ASSERT_TRUE(EnterWorld({.account = "zqmount2", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  // The worn set follows the main role's information.
  ASSERT_TRUE(RunUntil([&] { return XianjianData::Instance->EquipAry(1).size() == 8; }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_xianjian); }));
  auto shown = [&](const char* name) {
    Node* n = view().GetWidget(name);
    return n && n->isVisible();
  };
  ASSERT_TRUE(RunUntil([&] { return shown("layout_box"); }));
  EXPECT_EQ(view().GetSuitIndex(), 1);
  EXPECT_FALSE(shown("img_xj_lock"));
  EXPECT_FALSE(shown("hook_tick"));
  // The box makes grade 1's mount (10) current; the tick follows the devserver's attribute.
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("hook_bg")));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSXianjianEquipOn").empty(); }));
  EXPECT_EQ(Received("CSXianjianEquipOn").back()["fields"]["op_type"], 0);
  EXPECT_EQ(Received("CSXianjianEquipOn").back()["fields"]["series"], 1);
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE) == 10; }));
  ASSERT_TRUE(RunUntil([&] { return shown("hook_tick"); }));
  auto file = std::filesystem::path(data_dir()) / "zq_mount_xianjian_tab.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "zq_mount_xianjian_tab.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // Grade 2: nothing worn, the lock shows and the skill icons are grey.
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("arrows_right")));
  ASSERT_TRUE(RunUntil([&] { return view().GetSuitIndex() == 2; }));
  EXPECT_TRUE(shown("img_xj_lock"));
  EXPECT_FALSE(shown("layout_box"));
  ListView* skills = view().GetSkillList();
  ASSERT_NE(skills, nullptr);
  ASSERT_TRUE(RunUntil([&] { return skills->GetCount() > 0 && skills->GetItemAt(1); }));
  EXPECT_TRUE(skills->GetItemAt(1)->node_t_list["skill_icon"]->isGray());
  // Its empty slot opens the item source popup.
  ASSERT_TRUE(XUI::SimulateClick(view().GetXianjianCell(3)->GetView()));
  CommonRoadView* road = OtherCtrl::Instance->GetCommonRoadView();
  ASSERT_TRUE(RunUntil([&] { return road->IsOpen(); }));
  EXPECT_EQ(road->showItemId, 3451 + 8 + 2);
}

}  // namespace
