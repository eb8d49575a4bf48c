// Ghost equipment against the devserver with the growth tracks' development scenario (level 100,
// circle 3, a server open seven days; two group-1 weapons of qualities 3 and 2 and a group-2
// helmet in the bag, a quality-1 group-1 weapon worn, group 1 one level-up's experience short of
// nothing, the beast souls open): the login asks for the ghost levels, the model groups the bag
// with its better and recoverable pieces, the HUD icon "98" carries the group's dot, one-key wear
// moves the better pieces on, and a vessel message recounts the blood reminder.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

std::string ShippedScenario() { return test_paths::DevserverScenario("growth_tracks"); }

constexpr int kWeapon3 = 6103, kWeapon2 = 6102, kHelmet2 = 6223;

class GhostEquipmentWorld : public WorldFixture {
 protected:
  GhostEquipmentData& data() { return *GhostEquipmentCtrl::Instance->data; }
  static int Remind(const char* name) { return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : -1; }
  static int WornAt(int pos) {
    const ItemRecord* r = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
    return r ? r->item_id : 0;
  }
  MainUiIcon* GhostIcon() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return nullptr;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::GhostEquipment && i->GetRow()->res == "98") return i;
    return nullptr;
  }
};

TEST_F(GhostEquipmentWorld, TheScenarioGroupsTheBagAndOneKeyWearMovesTheBetterPieces) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "ghost1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGhostEquipInfo").empty(); })) << "the login asks for the ghost levels";
  ASSERT_TRUE(RunUntil([&] {
    const auto& g1 = data().GetGhostInfo(1);
    return GhostEquipmentCtrl::Instance && g1.nExp == 100 && g1.nNextExp == 100 && Remind(RemindName::GhostEquip1) == 101 &&
           Remind(RemindName::GhostEquip2) == 1;
  })) << "group 1: " << Remind(RemindName::GhostEquip1) << ", group 2: " << Remind(RemindName::GhostEquip2);
  EXPECT_EQ(data().GetGhostInfo(1).nLevel, 0);
  EXPECT_TRUE(data().GetIsOpen());

  // The better maps of groups 1 and 2, and the quality-2 weapon recoverable as a copy.
  const auto better = data().GetAllRemindBetterEquip();
  ASSERT_EQ(better.size(), 2u);
  ASSERT_EQ(better.at(1).size(), 1u);
  EXPECT_EQ(better.at(1).begin()->second->item_id, kWeapon3);
  EXPECT_EQ(better.at(2).begin()->second->item_id, kHelmet2);
  const GhostEquipmentData::UnUse unuse = data().DeleteUnUseEquip(1);
  ASSERT_EQ(unuse.list.size(), 1u);
  EXPECT_EQ(unuse.list[0].item_id, kWeapon2);
  EXPECT_EQ(unuse.list[0].dec_type, 3);
  EXPECT_EQ(unuse.list[0].quality, 2);

  // The HUD icon "98" carries the group's count (the icon shows once its window is registered).
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (icon = GhostIcon()) != nullptr && icon->GetRemindNum() > 0; }))
      << "group " << RemindManager::Instance->GetRemindGroup(RemindGroupName::GhostEquip);
  EXPECT_GT(RemindManager::Instance->GetRemindGroup(RemindGroupName::GhostEquip), 0);

  // One-key wear, one request a group, as the window's button sends them.
  ASSERT_TRUE(Sync());
  for (const auto& [group, map] : data().GetAllRemindBetterEquip()) GhostEquipmentCtrl::SendOneKeyWearEquip(map);
  ASSERT_TRUE(RunUntil([&] { return Received("CSOneKeyWearEquip").size() == 2; }));
  const int weapon1 = GhostEquipmentData::WornPos(1, 1), helmet2 = GhostEquipmentData::WornPos(2, 3);
  EXPECT_EQ(Received("CSOneKeyWearEquip")[0]["fields"]["wear_list"][0].value("pos", -1), weapon1);
  ASSERT_TRUE(RunUntil([&] {
    return WornAt(weapon1) == kWeapon3 && WornAt(helmet2) == kHelmet2 && Remind(RemindName::GhostEquip2) == 0 &&
           Remind(RemindName::GhostEquip1) == 100;
  })) << "group 1: " << Remind(RemindName::GhostEquip1) << ", group 2: " << Remind(RemindName::GhostEquip2);

  // A vessel message recounts the blood reminder: vessel 1 can be activated, then it is active
  // and its first level's material is not held.
  ASSERT_TRUE(SendMsg("SCGhostEquipBloodInfo", {{"nTrumpLevel", 0}, {"tLevelList", {0, 0, 0, 0, 0, 0, 0}}}));
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::GhostEquipBlood) == 1; }));
  ASSERT_TRUE(SendMsg("SCGhostEquipBloodInfo", {{"nTrumpLevel", 0}, {"tLevelList", {1, 0, 0, 0, 0, 0, 0}}}));
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::GhostEquipBlood) == 0 && data().GetBloodLevelByIndex(1) == 1; }));
}

}  // namespace
