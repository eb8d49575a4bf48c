// The hallow window in the whole program against the devserver: a role at the window's level
// with the materials of two god-weapon recipes opens it from its HUD icon, synthesizes (the
// scripted bag change takes the material, re-sorts the list and the tab's dot follows), sees
// the activate button before any hat, then a hat put on through /dev/wear and a scripted raise
// in place play their effects on the bamboo-hat tab.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/hallow/hallow_ctrl.h"
#include "game/hallow/hallow_data.h"
#include "game/hallow/hallow_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Two of the second god weapon (entry 1's material) and five of the third (entry 2's: its
// day-4 recipe, the row's count, needs five); a bamboo hat of level 6 to put on. Each synthesis
// takes its material's stack away. The devserver's open-server day is 4.
constexpr const char* kScenario = R"({"equip_sys": {
    "bag": [{"item_id": 2410, "num": 2, "series": 779101}, {"item_id": 2411, "num": 5, "series": 779102},
            {"item_id": 24006, "num": 1, "series": 779201}]},
  "replies": [
    {"when": "CSComposeEquipGem", "match": {"compose_type": 5, "compose_index": 1}, "after": true,
     "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 779101}}]},
    {"when": "CSComposeEquipGem", "match": {"compose_type": 5, "compose_index": 2}, "after": true,
     "send": [{"msg": "SCDeleteOneItem", "fields": {"series": 779102}}]}]})";

HallowView& View() { return *HallowCtrl::Instance->GetView(); }
MainUiIcon* HallowIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top1_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::Hallow && i->IsVisible()) return i;
  return nullptr;
}
std::vector<int> Listed() {
  std::vector<int> ids;
  if (const auto* rows = View().Rows(TabIndex::hallow_god_epuip))
    for (const HallowRow& r : *rows) ids.push_back(r.item_id);
  return ids;
}
std::string Chosen() {
  auto* l = dynamic_cast<Label*>(View().GetWidget("lbl_chosen_hallow_name"));
  return l ? l->getString() : "";
}

class HallowWorld : public WorldFixture {};

TEST_F(HallowWorld, TheHudIconOpensTheWindowWhichSynthesizesAndFollowsTheWornHat) {
  ASSERT_TRUE(EnterWorld({.account = "hallow1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=hallow1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":78}")), "ok 1");
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 78 && items.GetItemNumInBagById(2410) == 2 &&
           items.GetItemNumInBagById(2411) == 5;
  }));

  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return HallowIcon() != nullptr; }));
  ASSERT_TRUE(RunUntil([] { return HallowIcon()->GetRemindNum() > 0; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(HallowIcon());
  ASSERT_TRUE(RunUntil([] { return View().IsOpen() && View().GetItemList() && View().GetItemList()->GetCount() >= 2; }));
  Advance(0.1);
  EXPECT_EQ(View().GetShowIndex(), TabIndex::hallow_god_epuip);
  // Both makeable, by item id; the third entry is numbered out of place and comes last.
  EXPECT_EQ(Listed(), (std::vector<int>{2411, 2412, 2412}));
  for (int tab = 1; tab <= 4; ++tab)
    EXPECT_TRUE(View().GetTabbar()->GetToggleOfTab(tab)->visible) << "the gate opens tab " << tab << " at level 78";
  ASSERT_TRUE(RunUntil([] { return View().GetTabbar()->GetRemindByIndex(1); }));

  View().OnComposeClicked();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSComposeEquipGem").empty(); }));
  const auto f = Received("CSComposeEquipGem").back()["fields"];
  EXPECT_EQ(f["compose_type"], 5);
  EXPECT_EQ(f["compose_index"], 1);
  EXPECT_EQ(f["item_index"], 1);
  EXPECT_EQ(f["stone_type"], prof);
  EXPECT_EQ(f["item_id"], 2411);
  EXPECT_EQ(f["is_onekey_compose"], 0);
  // The material is gone: the row moves down and position 1 shows the other makeable row.
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(2410) == 0 && Listed().front() == 2412; }));
  ASSERT_TRUE(RunUntil([] { return Chosen() == "神兵·四"; }));
  EXPECT_TRUE(View().GetTabbar()->GetRemindByIndex(1));
  View().OnComposeClicked();
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(2411) == 0; }));
  ASSERT_TRUE(RunUntil([] { return !View().GetTabbar()->GetRemindByIndex(1); }));

  // The bamboo-hat tab before any hat: the activate button alone.
  View().ChangeToIndex(TabIndex::hallow_bamboo_hat);
  ASSERT_TRUE(RunUntil([] { return View().GetActivateButton() && View().GetActivateButton()->isVisible(); }));
  EXPECT_FALSE(View().GetWidget("btn_upgrade")->isVisible());

  const int plays = View().bamboo_effect_plays();
  const std::string hat_slot = std::to_string(EquipIndex::itGodHatsPos);
  ASSERT_EQ(Control("/dev/wear?account=hallow1&slot=" + hat_slot + "&series=779201"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return View().bamboo_effect_plays() > plays && View().current_item_id() == 24006; }));
  EXPECT_EQ(View().last_bamboo_effect(), HallowView::kShowEffect);
  EXPECT_EQ(View().GetBambooEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(902).path);
  EXPECT_FALSE(View().GetActivateButton()->isVisible());
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(View().IsStarLit(i)) << i;
  ASSERT_TRUE(View().GetHatEffect());
  EXPECT_EQ(View().GetHatEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(920).path);

  // The server raises the hat in place (reason 2): 901 plays and the stars fall.
  const std::string raise =
      R"({"slot":)" + hat_slot + R"(,"equip":{"item_id":24007,"num":1,"series":779201},"reason":2})";
  ASSERT_EQ(Control("/dev/send?account=hallow1&msg=SCWornEquipChange&fields=" + HttpClient::UrlEncode(raise)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return View().current_item_id() == 24007 && View().last_bamboo_effect() == HallowView::kUpgradeEffect; }));
  EXPECT_EQ(View().GetBambooEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(901).path);
  ASSERT_TRUE(RunUntil([] {
    for (int i = 1; i <= 5; ++i)
      if (View().IsStarLit(i)) return false;
    return true;
  }));
}

}  // namespace
