// The gem inlay table as it ships: every gem has a type-105 item whose first attribute names one
// of the eight kinds, levels within the top level, materials the item tables know, the top gems
// without an upgrade, openings for the eleven positions and chain rows rising.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server/diamond_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Cross-checks the three gem tables that one config module fills with the raw item file. The gem
// list is walked first, collecting the kinds it meets, then the upgrade rows, whose ids must be
// gems from that list, and last the openings and chain rows. The fixture loads the globals through
// a registry and clears them again after the test.
constexpr int kGemType = 105;
constexpr int kStoneMaxLevel = 15;
// Compared in both directions: a gem of another kind fails in the loop, and a kind that no gem has
// fails in the set comparison after it.
const std::set<int> kKindAttrs = {161, 162, 163, 164, 165, 166, 167, 168};
const std::set<int> kTopGems = {4244, 4249, 4254, 4259, 4264, 4269, 7681, 7689};

class DiamondTableTest : public TestHost {
 protected:
  DiamondTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDiamondConfig)).is_loaded_mark());
  }
  ~DiamondTableTest() override {
    DiamondConfig.reset();
    DaimondList.reset();
    DiamondUpgradeCfg.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DiamondTableTest, GemsUpgradesOpeningsAndChainsAgreeWithTheItemTables) {
  ASSERT_TRUE(DiamondConfig && DaimondList && DiamondUpgradeCfg);
  // The items come straight from the JSON file, so the fixture needs no item tables in its
  // registry. An unreadable file makes parse throw, which fails the test.
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  const nlohmann::json items = nlohmann::json::parse(in);

  std::set<int> kinds;
  for (const auto& [id, row] : *DaimondList) {
    SCOPED_TRACE(id);
    const std::string key = std::to_string(id);
    // This must be an assert, because operator[] on a const JSON object is undefined for a missing
    // key.
    ASSERT_TRUE(items.contains(key));
    EXPECT_EQ(items[key]["type"], kGemType);
    const int kind = items[key]["staitcAttrs"][0]["type"];
    EXPECT_TRUE(kKindAttrs.count(kind));
    kinds.insert(kind);
    EXPECT_GE(row.level, 1);
    EXPECT_LE(row.level, kStoneMaxLevel);
    ASSERT_FALSE(row.staitcAttrs.empty());
    EXPECT_EQ(row.staitcAttrs[0].type, kind);
  }
  EXPECT_EQ(kinds, kKindAttrs);
  for (int top : kTopGems) EXPECT_TRUE(DaimondList->count(top)) << top;

  // These flags gather which shapes of upgrade row occur, so the test also fails if the shipped
  // data loses one of them.
  bool one_material = false, two_materials = false, gold = false, no_gold = false;
  for (const auto& [id, row] : *DiamondUpgradeCfg) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(DaimondList->count(id));
    EXPECT_FALSE(kTopGems.count(id)) << "a top gem has no upgrade";
    for (const DiamondUpgradeMaterial& m : row.consume) {
      EXPECT_TRUE(items.contains(std::to_string(m.id))) << m.id;
      EXPECT_GT(m.count, 0);
    }
    one_material |= row.consume.size() == 1;
    two_materials |= row.consume.size() == 2;
    (row.canUseYB ? gold : no_gold) = true;
  }
  EXPECT_TRUE(one_material && two_materials && gold && no_gold);

  const DiamondTable& t = *DiamondConfig;
  EXPECT_EQ(t.openHoleConds.size(), 11u);
  EXPECT_LT(t.openShenWeiStone, t.openMoNengStone);
  ASSERT_EQ(t.NewderiveConfig.size(), 11u);
  for (const auto& rows : t.NewderiveConfig)
    for (size_t k = 1; k < rows.size(); ++k) EXPECT_GT(rows[k].level, rows[k - 1].level);
  // Each row is compared with the one before it, so equal levels fail as well as falling ones.
  for (size_t k = 1; k < t.deriveConfig.size(); ++k) EXPECT_GT(t.deriveConfig[k].level, t.deriveConfig[k - 1].level);
}

}  // namespace
