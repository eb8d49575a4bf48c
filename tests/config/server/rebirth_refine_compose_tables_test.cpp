// The workshop's rebirth refine table and its compose-count tables as they ship. Refine: ten
// positions of 30 levels with rising attributes, a rate per level, one material (known to the
// item tables) and at most one bound-coin entry per cost. Compose counts: equipment suits for
// each profession, advance suits for each profession and sex with consume lists (one recipe
// without a red dot), the three plain suit lists, and the reincarnation suits with both kinds of
// position rows.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "config/server/rebirth_equip_strong_table.h"
#include "config/server/server_paths.h"
#include "config/server/workshop_compose_tables.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Checks the shape of the shipped workshop tables rather than their exact contents, and looks up
// the item ids they name in the shipped item file. The constructor loads two server modules into
// globals and parses the item file into a member; the tests then walk the globals and ask Known
// about ids. The destructor empties every global those modules are checked through, so no table
// reaches the next test.
class WorkshopShippedTables : public TestHost {
 protected:
  WorkshopShippedTables() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kRebirthEquipStrongConfig)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kEquipComposeCountConfig)).is_loaded_mark());
    std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
    // The item file is parsed directly instead of through the registry; a file that cannot be
    // opened or parsed makes this throw, which fails the test before its body runs.
    items_ = nlohmann::json::parse(in);
  }
  ~WorkshopShippedTables() override {
    RebirthEquipStrongConfig.reset();
    // These three tables share one type, which is what lets a single list of pointers reset them.
    for (auto* g : {&MaterialsCompositeCfg, &SoulVesselCompositeCfg, &DiamondCompoundCfg}) g->reset();
    EquipCompositeNew.reset();
    EquipAdvanceClg.reset();
    EquipAdvanceShengClg.reset();
    ReincarnationEquipConfig.reset();
  }
  // The keys of a JSON object are strings, so the numeric id is turned into text before the
  // lookup.
  bool Known(int id) const { return items_.contains(std::to_string(id)); }
  std::unique_ptr<ModuleRegistry> registry_;
  nlohmann::json items_;
};

TEST_F(WorkshopShippedTables, TenRefinePositionsOfThirtyLevelsWithOneMaterialAndBoundCoin) {
  ASSERT_TRUE(RebirthEquipStrongConfig);
  const RebirthEquipStrongTable& t = *RebirthEquipStrongConfig;
  constexpr size_t kPositions = 10, kLevels = 30;
  // One list of 30 rates serves all ten positions; it is not repeated per position.
  EXPECT_EQ(t.PropList.size(), kLevels) << "the rates are as long as the levels";
  ASSERT_EQ(t.EquipPosStrongAttrCfg.size(), kPositions);
  ASSERT_EQ(t.EquipPosStrongConsumes.size(), kPositions);
  for (size_t p = 0; p < kPositions; ++p) {
    SCOPED_TRACE(p + 1);
    ASSERT_EQ(t.EquipPosStrongAttrCfg[p].size(), kLevels);
    ASSERT_EQ(t.EquipPosStrongConsumes[p].size(), kLevels);
    for (size_t lv = 0; lv < kLevels; ++lv) {
      EXPECT_FALSE(t.EquipPosStrongAttrCfg[p][lv].empty());
      if (lv > 0) {
        // Vectors compare by their first differing value, so {10, 5} ranks above {9, 100}, and a
        // level equal to the one before it fails.
        EXPECT_GT(Values(t.EquipPosStrongAttrCfg[p][lv]), Values(t.EquipPosStrongAttrCfg[p][lv - 1]));
      }
      int materials = 0, coins = 0;
      for (const EquipStrongCostEntry& e : t.EquipPosStrongConsumes[p][lv]) {
        // Bound coin is a currency and not an item, so it is counted apart and skips the item
        // lookup.
        if (e.type == tagAwardType::qatBindMoney) {
          ++coins;
          continue;
        }
        ++materials;
        EXPECT_TRUE(Known(e.id)) << "level " << lv + 1 << ": material " << e.id << " has no item config";
      }
      EXPECT_EQ(materials, 1) << "level " << lv + 1;
      EXPECT_LE(coins, 1) << "level " << lv + 1;
    }
  }
}

TEST_F(WorkshopShippedTables, ComposeSuitsForEveryProfessionAndSexAndBothReincarnationRowKinds) {
  ASSERT_TRUE(EquipCompositeNew);
  ASSERT_EQ(EquipCompositeNew->size(), 3u);
  for (const EquipCompositeProfRow& row : *EquipCompositeNew) {
    ASSERT_FALSE(row.items.empty());
    ASSERT_FALSE(row.items[0].items.empty());
    // Both flags start anew for each profession, so every profession must show both requirement
    // shapes within its first group.
    bool level_range = false, id_list = false;
    for (const WorkshopComposeSuit& suit : row.items[0].items)
      for (const WorkshopComposeRecipe& r : suit.items) {
        if (r.itemLvl) {
          level_range = true;
          EXPECT_EQ(r.itemLvl->size(), 3u);
        }
        if (r.equipIdList) {
          id_list = true;
          // A missing count reads as 0 and fails, because a list of ids needs to say how many
          // pieces it takes.
          EXPECT_GT(r.needEquipCount.value_or(0), 0);
          for (int id : *r.equipIdList) EXPECT_TRUE(Known(id)) << id;
        }
      }
    EXPECT_TRUE(level_range && id_list) << "both requirement shapes";
  }
  // Counted over both advance tables together, so one such recipe in either of them is enough.
  int silent = 0;
  for (const auto* table : {&EquipAdvanceClg, &EquipAdvanceShengClg}) {
    ASSERT_TRUE(*table);
    ASSERT_EQ((*table)->size(), 3u);
    for (const auto& by_sex : **table) {
      ASSERT_EQ(by_sex.size(), 2u) << "sex 0 and 1";
      for (const WorkshopComposeSuits& suits : by_sex)
        for (const WorkshopComposeSuit& suit : suits)
          for (const WorkshopComposeRecipe& r : suit.items) {
            // Fatal, because the loop below dereferences the optional list.
            ASSERT_TRUE(r.consume.has_value());
            for (const WorkshopComposeEntry& e : *r.consume) {
              EXPECT_TRUE(e.id.has_value());
              // Only type 0 names an item; entries of other kinds must have an id but are not
              // looked up.
              if (e.type == 0) {
                EXPECT_TRUE(Known(*e.id)) << *e.id;
              }
            }
            if (r.remind == 0) ++silent;
          }
    }
  }
  EXPECT_GT(silent, 0) << "a recipe without a red dot";
  for (const auto* table : {&MaterialsCompositeCfg, &SoulVesselCompositeCfg, &DiamondCompoundCfg}) {
    ASSERT_TRUE(*table);
    EXPECT_FALSE((*table)->empty());
  }

  ASSERT_TRUE(ReincarnationEquipConfig);
  const ReincarnationEquipTable& re = *ReincarnationEquipConfig;
  EXPECT_GT(re.EquipMinCircle, 0);
  EXPECT_FALSE(re.NoCanComposeID.empty());
  ASSERT_FALSE(re.Composite.empty());
  ASSERT_FALSE(re.Advanced.empty());
  // Collected over all suits, so that the rows split by sex are known to occur in both lists and
  // the size checks below cover that branch.
  bool compose_by_sex = false, advance_by_sex = false;
  for (const auto& suit : re.Composite) {
    // operatorType tells the two lists apart: 1 for composing, anything else for advancing.
    EXPECT_EQ(suit.operatorType, 1);
    for (const ReincarnComposePos& pos : suit.items) {
      ASSERT_FALSE(pos.consumes.empty());
      // A position split by sex has one cost set for each sex, otherwise a single shared one.
      EXPECT_EQ(pos.consumes.size(), pos.isSex ? 2u : 1u);
      compose_by_sex |= pos.isSex;
      EXPECT_GT(pos.needEquipType, 0);
    }
  }
  for (const auto& suit : re.Advanced) {
    EXPECT_NE(suit.operatorType, 1);
    for (const ReincarnAdvancePos& pos : suit.items) {
      ASSERT_FALSE(pos.consumes.empty()) << "costs by profession";
      // Advancing adds a level that composing lacks: costs are keyed by profession, counted from
      // 1, and only then split by sex.
      for (const auto& [prof, sets] : pos.consumes) {
        EXPECT_GE(prof, 1);
        EXPECT_EQ(sets.size(), pos.isSex ? 2u : 1u);
        for (const ReincarnCostSet& set : sets) EXPECT_EQ(set.size(), 2u) << "item cost and equipment cost";
      }
      advance_by_sex |= pos.isSex;
    }
  }
  EXPECT_TRUE(compose_by_sex && advance_by_sex);
}

}  // namespace
