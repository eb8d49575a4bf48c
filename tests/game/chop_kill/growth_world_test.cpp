// The growth tracks' development scenario against the devserver: the god and the moved set-2
// positions worn side by side, the seal in the first seal slot, the tracks' currencies, a god
// dress put on from the bag reaching its god position with the change notification naming it,
// and plain pieces of the moved sets put on by the wear request.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/role/role_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

// The scenario as the README runs it.
std::string ShippedScenario() {
  return test_paths::DevserverScenario("growth_tracks");
}

constexpr int kGodWeapon = 5311, kGodDress = 5321, kSet2Weapon = 12011, kSeal = 4001;
constexpr int kSpareSet2Weapon = 12021, kSet3Ring = 13016;

class GrowthTracksWorld : public WorldFixture {};

TEST_F(GrowthTracksWorld, TheScenarioWearsTheGodAndTheSet2PiecesSideBySide) {
  const std::string scenario = ShippedScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "growth1", .scenario = scenario})) << failure();
  EquipData& equip = BagCtrl::Instance->equip_data();
  ItemData& items = BagCtrl::Instance->item_data();
  const GuanWeiData& post = *GuanWeiCtrl::Instance->data;
  ASSERT_TRUE(RunUntil([&] {
    return equip.GetGridData(EquipIndex::itGodWeaponPos) && equip.GetGridData(EquipIndex::Weapon1) &&
           post.getGuanYinZb().size() > static_cast<size_t>(EquipGuanWeiTypeIndex::itOfficialPost1Pos1) &&
           items.GetOneItem(kGodDress) && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100;
  }));
  EXPECT_EQ(equip.GetGridData(EquipIndex::itGodWeaponPos)->item_id, kGodWeapon);
  EXPECT_EQ(equip.GetGridData(EquipIndex::Weapon1)->item_id, kSet2Weapon);
  EXPECT_EQ(post.getGuanYinZb()[EquipGuanWeiTypeIndex::itOfficialPost1Pos1], kSeal) << "list position 36";
  EXPECT_GT(post.getGuanYinZb().size(), static_cast<size_t>(EquipGuanWeiTypeIndex::ItemEquipSlotMax))
      << "the list reaches every item-equipment slot";

  // The role and the tracks' currencies.
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE), 3);
  EXPECT_EQ(items.GetItemNumInBagById(0, tagAwardType::qatMoney), 900000);
  EXPECT_EQ(items.GetItemNumInBagById(0, tagAwardType::qatBabyPracticeVal), 50000);
  EXPECT_EQ(items.GetItemNumInBagById(0, tagAwardType::qatBabySkillPoint), 30000);
  ASSERT_TRUE(RunUntil([] { return OtherData::Instance && OtherData::Instance->GetOpenServerDays() > 0; }));
  EXPECT_EQ(OtherData::Instance->GetOpenServerDays(), 7);

  // The god weapon's bag twin goes where the worn one stands.
  const ItemRecord* twin = items.GetOneItem(kGodWeapon);
  ASSERT_NE(twin, nullptr);
  const ItemConfigRecord* cfg = ItemData::Config(twin->item_id);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(EquipData::GetEquipIndexByType(cfg->type, twin->hand_pos, cfg->nGodDemonType), EquipIndex::itGodWeaponPos);

  // A god dress put on from the bag: its god position, named by the change notification.
  std::vector<std::tuple<int, int64_t>> changes;
  const CallbackHandle h = equip.NotifyDataChangeCallBack(
      EquipData::SlotChangeFn([&](int slot, int64_t series) { changes.emplace_back(slot, series); }));
  const int64_t dress = items.GetOneItem(kGodDress)->series;
  ASSERT_EQ(Control("/dev/wear?account=growth1&slot=" + std::to_string(EquipIndex::itGodDressPos) +
                    "&series=" + std::to_string(dress)),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !changes.empty(); }));
  EXPECT_EQ(changes.front(), std::make_tuple(int{EquipIndex::itGodDressPos}, dress));
  ASSERT_NE(equip.GetGridData(EquipIndex::itGodDressPos), nullptr);
  EXPECT_EQ(equip.GetGridData(EquipIndex::itGodDressPos)->item_id, kGodDress);
  EXPECT_EQ(equip.GetGridData(EquipIndex::itGodWeaponPos)->item_id, kGodWeapon) << "the weapon stays";
  equip.UnNotifyDataChangeCallBack(h);

  // Plain pieces put on by the wear request go to their sets' slots: the second set's weapon in
  // place of the worn one, the third set's ring on the right hand.
  RoleCtrl::SendFitOutEquip(items.GetOneItem(kSpareSet2Weapon)->series, 0);
  RoleCtrl::SendFitOutEquip(items.GetOneItem(kSet3Ring)->series, 1);
  ASSERT_TRUE(RunUntil([&] {
    const ItemRecord* weapon = equip.GetGridData(EquipIndex::Weapon1);
    return weapon && weapon->item_id == kSpareSet2Weapon && equip.GetGridData(EquipIndex::RingR2);
  }));
  EXPECT_EQ(equip.GetGridData(EquipIndex::RingR2)->item_id, kSet3Ring);
  EXPECT_EQ(equip.GetGridData(EquipIndex::itGodWeaponPos)->item_id, kGodWeapon);
}

}  // namespace
