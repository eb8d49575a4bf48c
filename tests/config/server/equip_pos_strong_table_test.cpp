// The workshop's slot strengthening table as it ships: eleven slots of 30 levels with rising
// attributes, one material and at most one bound-coin entry per cost, a rate per level, suit
// rows rising within each group, and materials the item tables know.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "config/server/equip_pos_strong_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Loads the shipped strengthening module through a registry held by the fixture, then checks the
// shape and order of the two globals that the load fills. The constructor does the loading, the
// test body reads the globals, and the destructor empties them so that no table is left for a
// later test. Material ids are looked up in the item file, which the test parses itself.
class EquipPosStrongTableTest : public TestHost {
 protected:
  EquipPosStrongTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kEquipPosStrongConfig)).is_loaded_mark());
  }
  ~EquipPosStrongTableTest() override {
    EquipPosStrongConfig.reset();
    EquipSlotStrongCfg.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(EquipPosStrongTableTest, ElevenSlotsOfThirtyLevelsWithOneMaterialPerCostAndRisingSuitRows) {
  ASSERT_TRUE(EquipPosStrongConfig);
  const EquipPosStrongTable& t = *EquipPosStrongConfig;
  constexpr size_t kSlots = 11, kLevels = 30;
  // The size checks are fatal because the loops below index these lists by slot and level up to
  // the constants.
  ASSERT_EQ(t.EquipPosStrongAttrCfg.size(), kSlots);
  ASSERT_EQ(t.EquipPosStrongConsumes.size(), kSlots);
  EXPECT_EQ(t.EquiPosName.size(), kSlots);
  EXPECT_EQ(t.PropList.size(), kLevels);
  // Neighbouring rates may be equal but may not rise. Index i holds level i + 1, which is the
  // number printed.
  for (size_t i = 1; i < t.PropList.size(); ++i) EXPECT_LE(t.PropList[i], t.PropList[i - 1]) << "rate " << i + 1;

  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  const nlohmann::json items = nlohmann::json::parse(in);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_EQ(t.EquipPosStrongAttrCfg[slot].size(), kLevels);
    ASSERT_EQ(t.EquipPosStrongConsumes[slot].size(), kLevels);
    for (size_t lv = 0; lv < kLevels; ++lv) {
      const AttrList& attrs = t.EquipPosStrongAttrCfg[slot][lv];
      EXPECT_GE(attrs.size(), 2u);
      EXPECT_LE(attrs.size(), 3u);
      if (lv > 0) {
        EXPECT_GT(Values(attrs), Values(t.EquipPosStrongAttrCfg[slot][lv - 1]));
      }
      int materials = 0, coins = 0;
      for (const EquipStrongCostEntry& e : t.EquipPosStrongConsumes[slot][lv]) {
        if (e.type == tagAwardType::qatBindMoney) {
          ++coins;
          continue;
        }
        ++materials;
        EXPECT_TRUE(items.contains(std::to_string(e.id))) << "material " << e.id << " has no item config";
      }
      EXPECT_EQ(materials, 1) << "level " << lv + 1;
      EXPECT_LE(coins, 1) << "level " << lv + 1;
    }
  }

  // Rows of different groups may be mixed, so each group's last level is remembered separately.
  // Level 10 in group 1 may be followed by level 5 in group 2, but a second level 10 in group 1
  // fails.
  std::map<int32_t, int32_t> last_by_group;
  for (const EquipStrongSuitRow& r : t.EquiPosStrongSuitAttrCfg) {
    auto it = last_by_group.find(r.type);
    if (it != last_by_group.end()) {
      EXPECT_GT(r.strengLv, it->second) << "group " << r.type;
    }
    last_by_group[r.type] = r.strengLv;
  }
  EXPECT_GE(t.EquiPosStrongSuitAttrCfg.size(), 4u);
  ASSERT_TRUE(EquipSlotStrongCfg);
  EXPECT_EQ(EquipSlotStrongCfg->slotList.size(), kSlots);
}

}  // namespace
