// The golden body's bag list over a small bag: plain equipment only, the gender and profession
// conditions filtering and the others not, the bag's own records numbered from 1; and its bag
// cell, marked as a golden-body cell once built.
#include <gtest/gtest.h>

#include "../equipment/equipment_host.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_grid_cell.h"

namespace {

class GoldenBodyBag : public EquipmentHost {
 protected:
  static constexpr int kPlain = 9501, kForOtherSex = 9502, kForOtherJob = 9503, kForAnyJob = 9504, kCircle = 9505,
                       kNotPlain = 9506;
  GoldenBodyBag() {
    BagHost::Tables t = BagHost::Current();
    auto add = [&](int id, int type, std::vector<ItemUseCond> conds) {
      ItemConfigRecord r = Row(id, type, "装备", 2);
      r.conds = std::move(conds);
      t.items[id] = r;
    };
    add(kPlain, ItemType::itBaseEquip, {});
    add(kForOtherSex, ItemType::itBaseEquip, {{UseCondition::ucGender, 1}});
    add(kForOtherJob, ItemType::itBaseEquip, {{UseCondition::ucJob, 2}});
    add(kForAnyJob, ItemType::itBaseEquip, {{UseCondition::ucJob, 0}, {UseCondition::ucGender, 0}});
    add(kCircle, ItemType::itBaseEquip, {{UseCondition::ucLevel, 999}});
    add(kNotPlain, ItemType::itNormalEquip1, {});
    BagHost::InstallTables(std::move(t));
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  }
  GoldenBodyCtrl ctrl_;
};

TEST_F(GoldenBodyBag, PlainEquipmentTheRoleMayWearInBagOrder) {
  EXPECT_EQ(ctrl_.data->GetBagbaseEquiList(), std::nullopt) << "no bag list yet";
  SetBag({{kNotPlain, 1}, {kPlain, 1}, {kForOtherSex, 1}, {kForOtherJob, 1}, {kForAnyJob, 1}, {kCircle, 1}});
  const auto list = ctrl_.data->GetBagbaseEquiList();
  ASSERT_TRUE(list.has_value());
  std::vector<int> ids;
  int expected_key = 1;
  for (const auto& [n, record] : *list) {
    EXPECT_EQ(n, expected_key++);
    ids.push_back(record->item_id);
  }
  EXPECT_EQ(ids, (std::vector<int>{kPlain, kForAnyJob, kCircle}));
  // The records are the bag's own.
  bool same = false;
  for (const auto& [cell, record] : items().GetBagItemDataList())
    if (record->item_id == kPlain) same = record.get() == list->at(1).get();
  EXPECT_TRUE(same);
}

TEST_F(GoldenBodyBag, TheBagCellMarksItselfOnceBuilt) {
  GoldenGridCell cell;
  EXPECT_FALSE(cell.is_golden_equip);
  cell.SetIsUseStepCalc(false);
  cell.SetData(ViewValue::Object(ItemRecord{}));
  cell.Flush();
  EXPECT_TRUE(cell.IsCreated());
  EXPECT_TRUE(cell.is_golden_equip);
}

}  // namespace
