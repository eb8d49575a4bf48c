// The star window, the equipment choose popup and the ride-appearance request in the whole
// program against the devserver: a role of level 65 wearing two starred pieces opens the star
// window from its HUD icon (pictured); the choose popup opens over the bag's equipment and the
// tip's action closes it; the devserver answers the ride appearance through the role attributes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/equip/equip_choose_view.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip_star/equip_star_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// The shipped starred base weapon (5 stars) and dress (3 stars), worn; a plain weapon and ring in
// the bag.
constexpr const char* kScenario = R"({"equip_sys": {
    "level": 65,
    "worn": [{"slot": 0, "item_id": 19501}, {"slot": 1, "item_id": 19502}],
    "bag": [{"item_id": 11011, "num": 1, "series": 778101}, {"item_id": 11061, "num": 1, "series": 778102}]}})";

MainUiIcon* StarIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top1_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::EquipStarView && i->IsVisible()) return i;
  return nullptr;
}

class EquipStarWorld : public WorldFixture {};

TEST_F(EquipStarWorld, TheHudIconOpensTheStarWindowOverTheWornStars) {
  ASSERT_TRUE(EnterWorld({.account = "equip_star1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ASSERT_TRUE(RunUntil([] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && EquipData::Instance->GetGridData(1) &&
           EquipStarCtrl::Instance->data->GetEquipStarByType() == 8;
  }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return StarIcon() != nullptr; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(StarIcon());
  EquipStarView& view = *EquipStarCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetStarList() && view.GetStarList()->GetCount() == 8; }));
  Advance(0.1);
  // 8 stars: the first row (5 stars, hp 1600) is on.
  EXPECT_EQ(view.GetBattleNumber()->GetText(), "1600");
  auto* first_bg = dynamic_cast<ImageView*>(view.GetStarList()->GetItemAt(1)->GetView()->findDescendantByName("img_bg_1"));
  ASSERT_NE(first_bg, nullptr);
  EXPECT_EQ(first_bg->getTexturePath(), "res/xui/equip_star/bg_03.png");

  auto file = std::filesystem::path(data_dir()) / "equip_star.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "equip_star.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // Taking the dress off counts at once.
  EXPECT_EQ(Control("/dev/send?account=equip_star1&msg=SCWornEquipChange&fields=%7B%22slot%22%3A1%2C%22taken_off%22%3A1%7D"),
            "ok 1");
  ASSERT_TRUE(RunUntil([] { return EquipStarCtrl::Instance->data->GetEquipStarByType() == 5; }));
}

TEST_F(EquipStarWorld, TheChoosePopupClosesFromTheTipsActionAndTheRideAppearanceComesBack) {
  ASSERT_TRUE(EnterWorld({.account = "equip_star2", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(11011) >= 1 && items.GetItemNumInBagById(11061) >= 1; }));
  std::vector<ItemRecord> list;
  for (const ItemPtr& p : items.GetBagAllEquipList())
    if (p) list.push_back(*p);
  ASSERT_FALSE(list.empty());
  // An origin whose tip offers one button: pressing it is the player's action on the item.
  EquipSysCtrl::OpenChooseEquipView(list, ViewValue::Map({{"fromView", EquipTip::FROM_DECOMPOSE_PUSH}}));
  EquipChooseView& popup = *EquipSysCtrl::Instance->GetChooseEquipView();
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen() && popup.GetGrid() && popup.GetGrid()->IsAllBuilt(); }));
  Advance(0.1);
  popup.OnClickCell(popup.GetGrid()->GetCell(0));
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  XUI::SimulateClick(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([&] { return !popup.IsOpen(); }));

  // The ride appearance: any id is set as asked and reported back.
  auto& req = ProtocolPool::Instance->GetProtocol<CSRideMountChangeAppear>();
  req.nRideAppearId = 4321;
  ASSERT_TRUE(req.EncodeAndSend());
  ASSERT_TRUE(RunUntil([] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE) == 4321 &&
           RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE) == 4321;
  }));
  EXPECT_EQ(Received("CSRideMountChangeAppear").back()["fields"]["nRideAppearId"], 4321);
}

// A role of level 500 on open-server day 4 (the devserver's default clock) wears the base weapon
// and dress beside its usual helmet and holds three soul stones: every position is red at level 0.
constexpr const char* kSoulScenario = R"({"equip_sys": {
    "level": 500,
    "worn": [{"slot": 0, "item_id": 11011}, {"slot": 1, "item_id": 11021}],
    "bag": [{"item_id": 2929, "num": 3, "series": 778201}]}})";

TEST_F(EquipStarWorld, TheAttachSoulTabRaisesTheShownPositionAndMovesToTheNextRedOne) {
  ASSERT_TRUE(EnterWorld({.account = "equip_soul1", .scenario = kSoulScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 500 && EquipData::Instance->GetGridData(1) &&
           BagCtrl::Instance->item_data().GetItemNumInBagById(2929) == 3;
  }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, EquipSysView::Tab::FuHun));
  EquipSysView& view = *EquipSysCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetSoulList() && view.GetSoulList()->GetCount() >= 2; }));
  Advance(0.1);
  EXPECT_EQ(view.soul_item, 1);
  EXPECT_EQ(view.soul_key(), 1);
  view.OnClickAttachSoul();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEquipGMAttachSoul").empty(); }));
  const auto sent = Received("CSEquipGMAttachSoul").back()["fields"];
  EXPECT_EQ(sent["type"], 1);
  EXPECT_EQ(sent["n_page"], 1);
  EXPECT_EQ(sent["n_index"], 1);
  // The devserver's single change raises the weapon to 1; the dress at 0 is now the lowest red.
  ASSERT_TRUE(RunUntil([] { return EquipSysCtrl::Instance->data->GetAttachSoulLevel(1, 1) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return view.soul_item == 2; }));
  EXPECT_EQ(view.soul_key(), 2);
}

}  // namespace
