// The ascension tables as they ship: the global rules and the level attribute lists, which are
// fetched through the configuration loader.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/server/ascension_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the ascension data along the two ways it arrives. The rules come from a module required
// through the registry and land in a global, which the destructor resets. The attribute lists have
// no global: GetAscensionAddProp fetches one per slot, the loader keeps it in cfg_list() and drops
// it once idle, and a caller's handle keeps its own table alive beyond that. The second test
// therefore holds a table across the drop and then fetches it again.
class AscensionTablesTest : public TestHost {
 protected:
  AscensionTablesTest() : registry_(ShippedServerRegistry()), loader_(std::make_unique<ConfigManager>()) {}
  ~AscensionTablesTest() override { AscensionSysConfig.reset(); }
  // Declared before loader_, so it is built first and destroyed last.
  std::unique_ptr<ModuleRegistry> registry_;
  // Not passed to GetAscensionAddProp, yet the tables that function fetches show up in this
  // loader's cfg_list().
  std::unique_ptr<ConfigManager> loader_;
};

TEST_F(AscensionTablesTest, ShippedRules) {
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kAscensionSysConfig)).is_loaded_mark());
  ASSERT_TRUE(AscensionSysConfig);
  const AscensionSysTable& t = *AscensionSysConfig;
  EXPECT_EQ(t.openLevel, 80);
  EXPECT_EQ(t.needOpenSerDay, 8);
  EXPECT_EQ(t.maxLevel, 500);
  EXPECT_EQ(t.MapNpcId, 105);
  EXPECT_EQ(t.MapSceneId, 3);
  EXPECT_EQ(t.MaxEquipGrade, 20);
  EXPECT_EQ(t.RecycleNpcId, 120);
  EXPECT_EQ(t.RecycleMoneyType, 0);
  ASSERT_EQ(t.AscensionAddProp.size(), 3u);
  for (const auto& slot : t.AscensionAddProp) EXPECT_TRUE(slot.empty());

  // Upgrade bands cover 0..499 without a gap; the top level has none.
  ASSERT_EQ(t.UpgradeCfg.size(), 5u);
  // The level the next band has to start at: a gap or an overlap between two bands breaks the
  // equality below.
  int32_t next = 0;
  for (const AscensionUpgradeRow& r : t.UpgradeCfg) {
    EXPECT_EQ(r.minLevel, next);
    next = r.maxLevel + 1;
    ASSERT_EQ(r.consumes.size(), 1u);
    EXPECT_EQ(r.consumes[0].count, 1);
  }
  // The last band ends at 499, so next stops at 500, which is maxLevel and has no upgrade.
  EXPECT_EQ(next, t.maxLevel);
  // Levels on the band edges: the item changes from 3615 to 3616 between 99 and 100.
  const std::pair<int32_t, int32_t> bands[] = {{0, 3615}, {99, 3615}, {100, 3616}, {299, 3617}, {300, 7672}, {499, 7673}};
  for (auto [level, item] : bands) {
    ASSERT_TRUE(AscensionUpgradeOf(level)) << level;
    EXPECT_EQ(AscensionUpgradeOf(level)->consumes[0].id, item) << level;
  }
  EXPECT_EQ(AscensionUpgradeOf(500), nullptr);
  EXPECT_EQ(AscensionUpgradeOf(-1), nullptr);

  ASSERT_EQ(t.AscensionMap.size(), 5u);
  for (const AscensionMapRow& f : t.AscensionMap) {
    EXPECT_EQ(f.maxLevel, 500);
    EXPECT_EQ(f.enterPos, (std::vector<int32_t>{52, 137}));
  }
  EXPECT_EQ(t.AscensionMap[3].sceneId, 286);
  EXPECT_EQ(t.AscensionMap[4].sceneName, "飞升秘境五层");

  ASSERT_EQ(t.RecycleCfg.count(38), 1u);
  const auto& grades = t.RecycleCfg.at(38);
  ASSERT_EQ(grades.size(), 18u);
  // Points start at the seventh grade: position 5 still gives 0 and position 6 gives 200.
  EXPECT_EQ(grades[5].addPoint, 0);
  EXPECT_EQ(grades[6].addPoint, 200);
  EXPECT_EQ(grades[17].addMoney, 100000);
  for (const auto& g : grades) EXPECT_EQ(g.addExp, 0);
  ASSERT_EQ(t.RecycleBtn.size(), 6u);
  EXPECT_EQ(t.RecycleBtn[5], (std::vector<int32_t>{16, 18}));

  // The goods are the rows of the market's first and only shop.
  ASSERT_EQ(t.ItemMarket.size(), 1u);
  const auto& goods = t.ItemMarket[0];
  ASSERT_EQ(goods.size(), 8u);
  EXPECT_EQ(goods[0].index, 10001);
  EXPECT_EQ(goods[0].limit, 5);
  EXPECT_EQ(goods[1].award[0].effect, 43);
  EXPECT_EQ(goods[7].limit, -1);
  EXPECT_EQ(goods[7].award[0].id, 1030);
  for (const auto& g : goods) {
    ASSERT_EQ(g.award.size(), 1u);
    EXPECT_EQ(g.award[0].bind, 1);
  }
}

TEST_F(AscensionTablesTest, LevelAttributeListsThroughTheLoader) {
  const int32_t kinds[] = {5, 7, 141, 142, 21, 23, 25, 27};
  // Indexed by slot, then level 1 or level 11, then attribute in the order of kinds.
  const int32_t telling[3][2][8] = {
      {{175, 9, 2, 5, 1, 3, 1, 2}, {1925, 96, 22, 55, 13, 33, 9, 22}},
      {{48, 62, 2, 5, 1, 2, 1, 3}, {527, 685, 22, 55, 9, 22, 13, 33}},
      {{66, 53, 2, 5, 1, 3, 1, 3}, {722, 578, 22, 55, 11, 28, 11, 28}},
  };
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    auto table = GetAscensionAddProp(slot);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 500u);
    for (int which = 0; which < 2; ++which) {
      // Nth counts from 1, so the number passed is the level itself.
      const AttrList* row = table->Nth(which == 0 ? 1 : 11);
      ASSERT_TRUE(row);
      ASSERT_EQ(row->size(), 8u);
      for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ((*row)[k].type, kinds[k]);
        EXPECT_EQ((*row)[k].value, telling[slot - 1][which][k]) << "kind " << kinds[k];
      }
    }
    for (int level = 2; level <= 500; ++level) {
      const AttrList& prev = *table->Nth(level - 1);
      const AttrList& row = *table->Nth(level);
      // Values may stand still from one level to the next but never drop.
      for (size_t k = 0; k < 8; ++k) ASSERT_GE(row[k].value, prev[k].value) << level;
      if (level <= 11) {
        // Up to level 11 these two are plain multiples: 2 × 11 = 22 and 5 × 11 = 55, as in the
        // rows above.
        EXPECT_EQ(row[2].value, 2 * level);
        EXPECT_EQ(row[3].value, 5 * level);
      }
    }
    // Level 0 still lists all eight kinds, with zero values, while a level past the end gives an
    // empty list.
    AttrList zero = AscensionLevelAttrs(*table, 0);
    ASSERT_EQ(zero.size(), 8u);
    for (const AttrEntry& e : zero) EXPECT_EQ(e.value, 0);
    EXPECT_EQ(AscensionLevelAttrs(*table, 500).size(), 8u);
    EXPECT_TRUE(AscensionLevelAttrs(*table, 501).empty());
  }
  // Slots run from 1 to 3; the numbers on either side give no table.
  EXPECT_FALSE(GetAscensionAddProp(0));
  EXPECT_FALSE(GetAscensionAddProp(4));

  // A returned table: no global, kept by whoever holds it after the loader drops it.
  auto held = GetAscensionAddProp(1);
  ASSERT_TRUE(loader_->cfg_list().count(ServerModule(AscensionAddPropPath(1))));
  // Goes two seconds past the idle limit, so that the loader lets go of the table although held
  // still points to it.
  Advance(ConfigManager::kIdleSeconds + 2, 1.0);
  EXPECT_FALSE(loader_->cfg_list().count(ServerModule(AscensionAddPropPath(1))));
  EXPECT_EQ(held->Nth(1)->front().value, 175);
  // Compares the handles, not the contents. Since held keeps the old table alive, the new one
  // cannot sit at the same address.
  EXPECT_NE(GetAscensionAddProp(1), held) << "fetched again after the drop: a fresh table";
}

}  // namespace
