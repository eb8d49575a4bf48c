// The workshop's temper and soul-injection table as it ships: eleven slots of 30 temper levels
// with rising attributes, one material and at most one bound-coin entry per cost (every material
// known to the item tables), a rate per level, suit rows in rising order, some levels asking a
// circle; the injection rows with a circle per level and one more.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

class EquipPosInjectSoulTableTest : public TestHost {
 protected:
  EquipPosInjectSoulTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kEquipPosInjectSoulCfg)).is_loaded_mark());
    std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
    items_ = nlohmann::json::parse(in);
  }
  ~EquipPosInjectSoulTableTest() override { EquipPosInjectSoulCfg.reset(); }
  // Counts the material and bound-coin entries of a cost, checking each material's item config.
  void CheckCost(const EquipStrongCost& cost, const std::string& where) {
    int materials = 0, coins = 0;
    for (const EquipStrongCostEntry& e : cost) {
      if (e.type == tagAwardType::qatBindMoney) {
        ++coins;
        continue;
      }
      ++materials;
      EXPECT_TRUE(items_.contains(std::to_string(e.id))) << where << ": material " << e.id << " has no item config";
    }
    EXPECT_EQ(materials, 1) << where;
    EXPECT_LE(coins, 1) << where;
  }
  std::unique_ptr<ModuleRegistry> registry_;
  nlohmann::json items_;
};

TEST_F(EquipPosInjectSoulTableTest, ElevenSlotsOfThirtyTemperLevelsAndTheInjectionRows) {
  ASSERT_TRUE(EquipPosInjectSoulCfg);
  const EquipPosInjectSoulTable& t = *EquipPosInjectSoulCfg;
  constexpr size_t kSlots = 11, kLevels = 30;
  ASSERT_EQ(t.EquipPosCuiLianAttrCfg.size(), kSlots);
  ASSERT_EQ(t.EquipPosCuiLianConsumes.size(), kSlots);
  EXPECT_EQ(t.PropList.size(), kLevels);
  for (size_t i = 1; i < t.PropList.size(); ++i) EXPECT_LE(t.PropList[i], t.PropList[i - 1]) << "rate " << i + 1;
  int circles = 0;
  for (size_t slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_EQ(t.EquipPosCuiLianAttrCfg[slot].size(), kLevels);
    ASSERT_EQ(t.EquipPosCuiLianConsumes[slot].size(), kLevels);
    for (size_t lv = 0; lv < kLevels; ++lv) {
      EXPECT_FALSE(t.EquipPosCuiLianAttrCfg[slot][lv].empty());
      if (lv > 0) {
        EXPECT_GT(Values(t.EquipPosCuiLianAttrCfg[slot][lv]), Values(t.EquipPosCuiLianAttrCfg[slot][lv - 1]));
      }
      CheckCost(t.EquipPosCuiLianConsumes[slot][lv].consume, "temper level " + std::to_string(lv + 1));
      if (t.EquipPosCuiLianConsumes[slot][lv].circle.value_or(0) > 0) ++circles;
    }
  }
  EXPECT_GT(circles, 0) << "some levels ask a circle";
  ASSERT_GE(t.EquiPosCuiLianSuitAttrCfg.size(), 4u);
  for (size_t i = 1; i < t.EquiPosCuiLianSuitAttrCfg.size(); ++i)
    EXPECT_GT(t.EquiPosCuiLianSuitAttrCfg[i].cuilianLv, t.EquiPosCuiLianSuitAttrCfg[i - 1].cuilianLv);

  // Injection: a circle for each level and one past the last.
  EXPECT_GT(t.openLv, 0);
  ASSERT_EQ(t.attr.size(), kSlots);
  ASSERT_EQ(t.consumes.size(), kSlots);
  const size_t inject_levels = t.attr[0].size();
  ASSERT_GT(inject_levels, 0u);
  EXPECT_EQ(t.needCircle.size(), inject_levels + 1);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_EQ(t.attr[slot].size(), inject_levels);
    ASSERT_EQ(t.consumes[slot].size(), inject_levels);
    for (const AttrList& rows : t.attr[slot])
      for (const AttrEntry& r : rows) EXPECT_TRUE(r.job.has_value()) << "every injection row names its job";
    for (size_t lv = 0; lv < inject_levels; ++lv) CheckCost(t.consumes[slot][lv], "injection level " + std::to_string(lv + 1));
  }
  for (size_t i = 1; i < t.suitAttr.size(); ++i) EXPECT_GT(t.suitAttr[i].strengLv, t.suitAttr[i - 1].strengLv);
}

}  // namespace
