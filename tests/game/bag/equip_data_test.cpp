// The worn-equipment model: slots, lookups, change callbacks and the better-equipment rule.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "game/equipment/equipment_data.h"

namespace {

class EquipDataTest : public BagHost {
 protected:
  EquipData equip;
};

TEST_F(EquipDataTest, SlotsBySeriesAndConfig) {
  std::vector<std::pair<int, int64_t>> got;
  equip.NotifyDataChangeCallBack([&](int slot, int64_t series) { got.emplace_back(slot, series); });
  equip.SetDataList({{EquipIndex::Weapon, Rec(11011, 1, 0, 20)}, {EquipIndex::Helmet, Rec(0, 0, 0, 0)}});
  EXPECT_EQ(equip.GetDataList().size(), 1u);  // an empty slot is not worn
  equip.ChangeDataInGrid(Rec(11061, 1, 0, 21));  // a ring: the left ring slot
  equip.ChangeDataInGrid(Rec(11061, 1, 0, 22));  // the second ring: the right one
  equip.ChangeDataInGrid(Rec(11012, 1, 0, 20));  // series 20 again: its slot, now another item
  EXPECT_EQ(equip.GetEquipBySeries(21), equip.GetGridData(EquipIndex::Ring));
  EXPECT_EQ(equip.GetEquipBySeries(22), equip.GetGridData(EquipIndex::RingR));
  EXPECT_EQ(equip.GetGridData(EquipIndex::Weapon)->item_id, 11012);
  equip.ChangeDataInGrid(Rec(4444, 1, 0, 23));  // no config, no slot given
  EXPECT_EQ(equip.GetEquipBySeries(23), nullptr);
  equip.RemoveDataInGrid(EquipIndex::Ring);
  equip.RemoveDataInGrid(EquipIndex::Ring);  // already empty: no call
  EXPECT_EQ(equip.GetEquipBySeries(21), nullptr);
  EXPECT_EQ(got, (std::vector<std::pair<int, int64_t>>{{-1, 0},
                                                       {EquipIndex::Ring, 21},
                                                       {EquipIndex::RingR, 22},
                                                       {EquipIndex::Weapon, 20},
                                                       {EquipIndex::Ring, 0}}));
  EXPECT_EQ(EquipData::SlotOf(ItemType::itNormalEquip2, 8), EquipIndex::Shoes2);
  EXPECT_EQ(EquipData::SlotOf(ItemType::itPetEquip, EquipIndex::itPetEquip1), EquipIndex::itPetEquip1);
  // A flying-sword piece is worn at its nGodDemonType: tier 2's first slot is the ninth position.
  EXPECT_EQ(EquipData::SlotOf(ItemType::itYuJianItem, EquipIndex::itYuJian2Pos1), 208);
  EXPECT_EQ(EquipIndex::itYuJian2Pos1 - EquipIndex::itYuJian1Pos1 + 1, 9);
}

TEST_F(EquipDataTest, TheBetterEquipmentRule) {
  // 11011 scores 300, 11012 900, both weapons (type 1, position 1); 561 is a drug.
  BetterEquipResult empty = equip.GetIsBetterEquip(Rec(11011, 1, 0, 5));
  EXPECT_TRUE(empty.better);  // nothing worn in the slot
  EXPECT_EQ(empty.worn_config, nullptr);
  EXPECT_FALSE(empty.worn);

  equip.ChangeDataInGrid(Rec(11011, 1, 0, 1));
  BetterEquipResult higher = equip.GetIsBetterEquip(Rec(11012, 1, 0, 2));
  EXPECT_TRUE(higher.better);
  ASSERT_NE(higher.worn_config, nullptr);
  EXPECT_EQ(higher.worn_config->item_id, 11011);
  EXPECT_EQ(higher.worn->series, 1);

  equip.ChangeDataInGrid(Rec(11012, 1, 0, 1));  // now the stronger one is worn
  EXPECT_FALSE(equip.GetIsBetterEquip(Rec(11011, 1, 0, 3)).better);
  EXPECT_FALSE(equip.GetIsBetterEquip(Rec(11012, 1, 0, 3)).better);  // equal is no upgrade

  ItemRecord only_id;  // a record holding only an item id, as drops and popups pass
  only_id.item_id = 11011;
  EXPECT_FALSE(equip.GetIsBetterEquipByCompare(only_id));
  only_id.item_id = 11061;  // nothing worn on the rings
  EXPECT_TRUE(equip.GetIsBetterEquipByCompare(only_id));
  EXPECT_FALSE(equip.GetIsBetterEquip(Rec(561, 1, 0, 4)).better);  // not equipment
  EXPECT_FALSE(equip.GetIsBetterEquip(Rec(4444, 1, 0, 4)).better);  // no config
}

TEST_F(EquipDataTest, TheWorkshopStrengthenSum) {
  EquipmentData workshop;
  EXPECT_EQ(workshop.GetAllStrengthLevel(), 0);
  workshop.SetStrengthList({{0, {0, 0, 5}}, {3, {3, 0, 7}}});
  EXPECT_EQ(workshop.GetAllStrengthLevel(), 12);
}

}  // namespace

#include "game/equipment/equipment_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

TEST_F(EquipDataTest, TheWorkshopAnnouncesEveryLevelChange) {
  int fired = 0;
  ScopedEvent bound(GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++fired; }));
  EquipmentData model;  // the refinement controller's; the workshop reacts only once it exists
  EquipmentCtrl ctrl;
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);  // no change
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 3);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 41);
  EXPECT_EQ(fired, 2);
}

}  // namespace
