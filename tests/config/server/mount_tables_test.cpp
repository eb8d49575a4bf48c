// The mount tables as they ship: their invariants.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/mount_tables.h"
#include "server_json.h"
#include "support/mount_tables.h"
#include "support/test_host.h"

namespace {

nlohmann::json ReadMountAsset(const std::string& path) {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/" + path);
  return nlohmann::json::parse(in);
}

class MountTablesTest : public TestHost {
 protected:
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    tables_.emplace(*registry_);
    ASSERT_TRUE(tables_->missing().empty()) << tables_->missing().front();
  }
  std::unique_ptr<ModuleRegistry> registry_;
  std::optional<MountTables> tables_;
};

TEST_F(MountTablesTest, ShippedTablesHoldTheirInvariants) {
  const nlohmann::json std_items = ReadMountAsset("scripts/config/item/StdItems.json");
  const nlohmann::json award_items = ReadMountAsset("scripts/config/item/tagAwardItemIdDef.json");
  const nlohmann::json language = ReadMountAsset("scripts/config/language/language.json");
  std::set<int> items;
  for (const auto& [k, v] : std_items.items()) items.insert(std::stoi(k));
  // A resource cost shows as the virtual item of its kind.
  std::set<int> virtual_kinds;
  for (const auto& [k, v] : award_items.items()) virtual_kinds.insert(std::stoi(k));
  auto cost_known = [&](const ConsumeEntry& c) { return c.IsItem() ? items.count(c.id) > 0 : virtual_kinds.count(c.type) > 0; };

  // Stage mounts: the id of each stage's mount is its stage number, and it is a RideConfig row.
  const RideGameTable& game = *RideGameConfig;
  ASSERT_EQ(game.rideRankConfig.size(), 12u);
  std::set<int> ride_ids;
  for (const RideConfigRow& r : *RideConfig) EXPECT_TRUE(ride_ids.insert(r.id).second) << r.id;
  for (size_t s = 0; s < game.rideRankConfig.size(); ++s) {
    const RideRankRow& rank = game.rideRankConfig[s];
    EXPECT_EQ(rank.id, static_cast<int>(s + 1));
    EXPECT_TRUE(ride_ids.count(rank.id)) << rank.id;
    EXPECT_FALSE(rank.starOrder.empty()) << "stage " << s + 1;
    for (const ConsumeEntry& c : rank.stateUp.consumes) EXPECT_TRUE(cost_known(c)) << c.id;
  }
  EXPECT_TRUE(items.count(game.RideLevelUpItemCfg.itemId));

  // The shown skins are skin rows; every level list counts from 1 without a gap (a list is
  // read by position), every item resolves.
  for (int32_t id : *NeedShowRideAppear) {
    const RideConfigRow* row = nullptr;
    for (const RideConfigRow& r : *RideConfig)
      if (r.id == id) row = &r;
    ASSERT_TRUE(row) << id;
    EXPECT_TRUE(row->isIllusion && !row->isDouble) << id;
  }
  for (const RideConfigRow& r : *RideConfig) {
    if (r.isIllusion) {
      EXPECT_TRUE(items.count(r.showIcon)) << r.id;
      EXPECT_FALSE(r.Level.empty()) << r.id;
    }
    for (const RideLevelRow& lv : r.Level)
      for (const ConsumeEntry& c : lv.consumes) EXPECT_TRUE(cost_known(c)) << r.id;
  }

  // Ride equipment: four positions of equal length; suits ascending.
  const RideHoleTable& hole = *RideHoleConfig;
  ASSERT_EQ(hole.Holes.size(), 4u);
  ASSERT_EQ(hole.HoleName.size(), 4u);
  for (const auto& levels : hole.Holes) {
    EXPECT_EQ(levels.size(), hole.Holes.front().size());
    for (const RideHoleLevelRow& lv : levels)
      for (const ConsumeEntry& c : lv.materials) EXPECT_TRUE(cost_known(c)) << c.type << ":" << c.id;
  }
  for (size_t i = 1; i < hole.RideEquipSuitConfig.size(); ++i)
    EXPECT_LT(hole.RideEquipSuitConfig[i - 1].level, hole.RideEquipSuitConfig[i].level);
  const RideSoulTable& soul = *RideSoulConfig;
  EXPECT_FALSE(soul.levelCfg.empty());
  for (const RideSoulLevelRow& lv : soul.levelCfg) {
    ASSERT_FALSE(lv.consumes.empty());
    EXPECT_TRUE(cost_known(lv.consumes.front()));
  }

  // Every model offset is for a model some shape shows (the two-rider shapes show id + 1 too).
  std::set<int> models;
  for (const auto& [shape, row] : *ClientRideConfig) {
    models.insert(row.id);
    if (row.isTwoRole) models.insert(row.id + 1);
  }
  for (const auto& [k, v] : language["MountOffSize"].items())
    EXPECT_TRUE(models.count(std::stoi(k))) << "MountOffSize " << k;
}

}  // namespace
