// The blood-vessel and boss illustration tables as they ship, and the blood-vessel tab's reads.
#include <gtest/gtest.h>

#include "config/server/blood_boss_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads both tables for each test and empties the globals afterwards. The accessor t() reads
// through the global pointer, so it may be used only once the load has succeeded.
class BloodBossTablesTest : public TestHost {
 protected:
  BloodBossTablesTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kBloodVesselConfig)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kBossillustrateConfig)).is_loaded_mark());
  }
  ~BloodBossTablesTest() override {
    BloodVesselConfig.reset();
    BossillustrateConfig.reset();
  }
  const BloodVesselTable& t() const { return *BloodVesselConfig; }
  // Circle stages of this test: 0-4 stage 1, 5-19 stage 2, from 20 stage 3.
  static BloodVesselPlayer Player(int32_t level, int32_t circle, int32_t open_day) {
    return {level, circle, open_day, [](int32_t c) { return c < 5 ? 1 : c < 20 ? 2 : 3; }};
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(BloodBossTablesTest, ShippedBloodVessels) {
  ASSERT_TRUE(BloodVesselConfig);
  EXPECT_EQ(t().openLv, 100);
  EXPECT_EQ(t().nOpenDay, 3);
  // Entry v - 1 is the condition for vessel v, as a kind and a value. Kind 1 asks for a level,
  // kind 2 for a circle and kind 3 for the stage that the given circle belongs to.
  EXPECT_EQ(t().NeedLevelList, (std::vector<std::vector<int32_t>>{{1, 100}, {1, 120}, {2, 3}, {2, 5}, {3, 7}, {3, 21}, {3, 35}}));
  EXPECT_EQ(t().bloodEquipItemList.front(), 7471);
  EXPECT_EQ(t().bloodEquipItemList.back(), 7478);
  EXPECT_EQ(t().bloodEffectIDList.size(), 7u);
  ASSERT_EQ(t().BloodVesselConsumes.size(), 7u);
  ASSERT_EQ(t().BloodVesselAttrCfg.size(), 7u);
  const int32_t counts[] = {90, 210, 350, 500, 890, 1450, 2100, 2900, 4200, 6000, 7100, 8400, 9900, 12000, 12500};
  for (int32_t v = 1; v <= 3; ++v) {
    const auto& rows = t().BloodVesselConsumes[v - 1];
    ASSERT_EQ(rows.size(), 15u);
    for (size_t r = 0; r < 15; ++r) {
      ASSERT_EQ(rows[r].consume.size(), 1u);
      // Vessels 1 to 3 each use an item of their own, 7464 to 7466, at the same 15 counts.
      EXPECT_EQ(rows[r].consume[0].id, 7463 + v);
      EXPECT_EQ(rows[r].consume[0].count, counts[r]);
    }
  }
  for (const auto& levels : t().BloodVesselAttrCfg) EXPECT_EQ(levels.size(), 15u);
  EXPECT_EQ(BloodSuitMaxLevel(t()), static_cast<int32_t>(t().BloodVesselSuitAttrCfg.size()));
  // Vessel 1 names no vessel before it, which is what lets it be activated first.
  EXPECT_EQ(t().BloodVesselMap.at(1).needBloodType, 0);
}

TEST_F(BloodBossTablesTest, OpeningAndActivation) {
  // Opening looks at the level alone: day 1 is before nOpenDay 3 and the answer is still yes. The
  // day limit applies to activating a vessel, as the cases below show.
  EXPECT_TRUE(BloodVesselOpen(t(), Player(100, 0, 1)));
  EXPECT_FALSE(BloodVesselOpen(t(), Player(99, 9, 9)));

  struct Case {
    int32_t vessel;
    BloodVesselPlayer player;
    bool can;
  } cases[] = {
      {1, Player(100, 0, 3), true},
      {1, Player(300, 50, 2), false},  // the open-day limit, whatever else is met
      {1, Player(99, 0, 3), false},
      {2, Player(120, 0, 3), true},
      {3, Player(1, 3, 3), true},
      {4, Player(1, 4, 3), false},
      // Kind 3 compares stages: value 7 is stage 2, so circle 5 (stage 2) passes though 5 < 7.
      {5, Player(1, 5, 3), true},
      {5, Player(1, 4, 3), false},
      {6, Player(1, 19, 3), false},  // value 21 is stage 3
      {6, Player(1, 20, 3), true},
      {8, Player(999, 99, 99), false},  // no such vessel
  };
  for (const Case& c : cases)
    EXPECT_EQ(BloodVesselCanActivate(t(), c.vessel, c.player), c.can)
        << "vessel " << c.vessel << " level " << c.player.level << " circle " << c.player.circle;
  // The stage function is left empty. Circle 99 on day 9 would be far enough, so the refusal comes
  // from the missing function alone.
  BloodVesselPlayer no_stages{1, 99, 9, {}};
  EXPECT_FALSE(BloodVesselCanActivate(t(), 5, no_stages)) << "without the circle feature's stages, no kind-3 test passes";
}

TEST_F(BloodBossTablesTest, UpgradeCostsRemindersSuitAndAttributes) {
  EXPECT_EQ(BloodVesselMaxLevel(t(), 1), 15);
  ASSERT_TRUE(BloodVesselUpgradeCost(t(), 1, 1));
  EXPECT_EQ(BloodVesselUpgradeCost(t(), 1, 1)->count, 90);
  // The cost of leaving level n is in row n - 1: level 14 reads the fourteenth count, 12000. Level
  // 15 gives null although a fifteenth row exists, and level 0 or an unknown vessel gives null as
  // well.
  EXPECT_EQ(BloodVesselUpgradeCost(t(), 2, 14)->count, 12000);
  EXPECT_EQ(BloodVesselUpgradeCost(t(), 1, 15), nullptr) << "the top level shows no cost";
  EXPECT_EQ(BloodVesselUpgradeCost(t(), 1, 0), nullptr);
  EXPECT_EQ(BloodVesselUpgradeCost(t(), 9, 1), nullptr);

  // Builds a bag that reports the same count for whatever item is asked, so each case depends only
  // on the number.
  auto bag = [](int64_t n) { return [n](int32_t) { return n; }; };
  const auto ok = Player(130, 0, 5);
  // The list holds the current level of each vessel, 0 for one not yet active. Vessel 1 is
  // inactive and its condition is met, so it reminds even with an empty bag.
  EXPECT_TRUE(BloodVesselRemind(t(), 1, {0, 0}, ok, bag(0)));
  EXPECT_FALSE(BloodVesselRemind(t(), 2, {0, 0}, ok, bag(0))) << "the vessel before it is not active";
  // Vessel 1 is now active and level 130 meets vessel 2's 120, so vessel 2 can be activated.
  EXPECT_TRUE(BloodVesselRemind(t(), 2, {1, 0}, ok, bag(0)));
  // An active vessel reminds when the bag covers the next upgrade: 90 are needed at level 1, so 90
  // is enough and 89 is not.
  EXPECT_TRUE(BloodVesselRemind(t(), 1, {1}, ok, bag(90)));
  EXPECT_FALSE(BloodVesselRemind(t(), 1, {1}, ok, bag(89)));
  // At the top level there is no next cost, so a full bag does not matter.
  EXPECT_FALSE(BloodVesselRemind(t(), 1, {15}, ok, bag(1000000)));

  // Suit level 0 shows the first item greyed out as a preview. From level 1 on the item is entry
  // level - 1, so level 3 gives 7473, and a level past the list gives id 0.
  EXPECT_EQ(BloodSuitItemOf(t(), 0).item_id, 7471);
  EXPECT_TRUE(BloodSuitItemOf(t(), 0).grey);
  EXPECT_EQ(BloodSuitItemOf(t(), 3).item_id, 7473);
  EXPECT_FALSE(BloodSuitItemOf(t(), 3).grey);
  EXPECT_EQ(BloodSuitItemOf(t(), 99).item_id, 0);

  // Returns the attributes at the current level and at the next one, filtered by profession. Level
  // 0 has no row, so the first list repeats the next level's entries with value 0 and both lists
  // can be shown side by side.
  auto [zero, first] = BloodVesselAttrs(t(), 1, 0, 2);
  ASSERT_EQ(zero.size(), 2u) << "the entries for everyone and for profession 2";
  for (const AttrEntry& e : zero) EXPECT_EQ(e.value, 0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].type, 13);
  EXPECT_GT(first[1].value, 0);
  auto [top, beyond] = BloodVesselAttrs(t(), 1, 15, 1);
  EXPECT_EQ(top.size(), 2u);
  // Level 15 is the last, so the next list is empty. Callers must not pair the two lists entry by
  // entry without checking the size.
  EXPECT_TRUE(beyond.empty());
}

TEST_F(BloodBossTablesTest, ShippedBossIllustration) {
  ASSERT_TRUE(BossillustrateConfig);
  const BossillustrateTable& b = *BossillustrateConfig;
  EXPECT_EQ(b.openServer, 5);
  EXPECT_EQ(b.npcId, 142);
  ASSERT_EQ(b.monList.size(), 18u);
  ASSERT_EQ(b.itemList.size(), 18u);
  // Monster and item belong together by position: monster 1009 goes with item 7516 and monster
  // 1026 with item 7533.
  for (size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(b.monList[i], static_cast<int32_t>(1009 + i));
    EXPECT_EQ(b.itemList[i], static_cast<int32_t>(7516 + i));
  }
  ASSERT_EQ(b.sceneInfo.size(), 3u);
  EXPECT_EQ(b.sceneInfo[0].needLevel, (std::vector<int32_t>{0, 80}));
  EXPECT_EQ(b.sceneInfo[0].posX, 75);
  EXPECT_EQ(b.sceneInfo[2].sceneId, 285);
  ASSERT_FALSE(b.BossillustrateConsumes.empty());
  ASSERT_FALSE(b.BossillustrateConsumes[0].empty());
  // These are the upgrade rows paid with item 7516, the first entry of itemList.
  const auto& rows = b.BossillustrateConsumes[0][0];
  ASSERT_EQ(rows.size(), 17u);
  for (size_t r = 0; r < 17; ++r) {
    ASSERT_EQ(rows[r].consume.size(), 2u);
    EXPECT_EQ(rows[r].consume[0].id, 7516);
    // The first ten upgrades take one item each and the remaining seven take two.
    EXPECT_EQ(rows[r].consume[0].count, r < 10 ? 1 : 2);
    EXPECT_EQ(rows[r].consume[1].type, 52);
    EXPECT_EQ(rows[r].consume[1].id, 0);
  }
  EXPECT_EQ(rows[0].consume[1].count, 1000);
  EXPECT_EQ(rows[9].consume[1].count, 2800);
  EXPECT_EQ(rows[10].consume[1].count, 3200);
  EXPECT_EQ(rows[16].consume[1].count, 5600);
}

}  // namespace
