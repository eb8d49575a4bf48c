// The dragon-soul tower table as it ships and the double-reward price its pass panel quotes.
#include <gtest/gtest.h>

#include "config/server/dragon_tower_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the five floors of the shipped dragon-soul tower table and the price lookup for the
// double reward. The fixture loads the global table through a registry and clears it after each
// test. The first test compares the floors with arrays indexed by floor number less one; the
// second asks for prices by floor number, including a floor the table does not have.
class DragonTowerTableTest : public TestHost {
 protected:
  DragonTowerTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDragonSoulTowerConfig)).is_loaded_mark());
  }
  ~DragonTowerTableTest() override { DragonSoulTowerConfig.reset(); }
  const DragonSoulTowerTable& t() const { return *DragonSoulTowerConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DragonTowerTableTest, ShippedFloors) {
  ASSERT_TRUE(DragonSoulTowerConfig);
  EXPECT_EQ(t().needLv, 80);
  EXPECT_EQ(t().needLvEach.size(), 5u);
  EXPECT_EQ(t().needLvEach[4], (std::vector<int32_t>{6, 80}));
  EXPECT_EQ(t().fbId, (std::vector<int32_t>{37, 39, 40, 41, 42}));
  EXPECT_EQ(t().sceneId, (std::vector<int32_t>{132, 133, 134, 135, 136}));
  ASSERT_EQ(t().enterPos.size(), 5u);
  EXPECT_EQ(t().enterPos[2].posX, 12);
  EXPECT_EQ(t().exitPos.posY, 93);
  ASSERT_EQ(t().FloorConfig.size(), 5u);
  const int32_t wave[] = {488, 489, 490, 491, 492};
  const int32_t boss[] = {473, 474, 475, 476, 477};
  const int32_t price[] = {100, 150, 200, 250, 300};
  for (int32_t n = 1; n <= 5; ++n) {
    const DragonTowerFloor& f = t().FloorConfig[n - 1];
    SCOPED_TRACE(n);
    ASSERT_EQ(f.monsters.size(), 2u);
    // The first group holds the wave of ten and the second the single boss; the first spawn of
    // each is checked.
    const DragonTowerSpawn& m = f.monsters[0][0];
    const DragonTowerSpawn& b = f.monsters[1][0];
    EXPECT_EQ(m.monsterId, wave[n - 1]);
    EXPECT_EQ(m.count, 10);
    EXPECT_EQ((std::vector<int32_t>{m.posX1, m.posY1, m.posX2, m.posY2}), (std::vector<int32_t>{9, 14, 15, 14}));
    EXPECT_EQ(b.monsterId, boss[n - 1]);
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(b.posX1, 12);
    for (const DragonTowerSpawn* s : {&m, &b}) {
      EXPECT_EQ(s->nLiveTime, 1200);
      ASSERT_EQ(s->attr.size(), 7u);
      // The values repeat in pairs after the first: entries 1, 3 and 5 are equal, and so are 2, 4
      // and 6.
      for (int k = 3; k < 7; ++k) EXPECT_EQ(s->attr[k], s->attr[k - 2]);
    }
    ASSERT_EQ(f.consumes.size(), 1u);
    EXPECT_EQ(f.consumes[0].id, 2980);
    // The entry cost rises with the floor, from one of item 2980 on floor 1 to five on floor 5.
    EXPECT_EQ(f.consumes[0].count, n);
    EXPECT_EQ(f.nLimitTime, 900);
    EXPECT_EQ(f.bBossFloor, 0);
    ASSERT_EQ(f.passAward.size(), 2u);
    EXPECT_EQ(f.passAward[0].type, 44);
    EXPECT_EQ(f.passAward[1].type, 3);
    EXPECT_EQ(f.passAward[0].bind, 1);
    // The price rises by 50 a floor, so floor 3 costs 200.
    EXPECT_EQ(f.doubleNeedYb, price[n - 1]);
  }
  EXPECT_EQ(t().FloorConfig[0].monsters[1][0].attr[0], 2400000);
  EXPECT_EQ(t().FloorConfig[4].passAward[1].count, 500000);
  EXPECT_EQ(t().FloorConfig[2].combat, 105000);
}

TEST_F(DragonTowerTableTest, TheConfirmationQuotesTheFloorsOwnPrice) {
  EXPECT_EQ(DragonTowerDoublePrice(t(), 1), 100);
  EXPECT_EQ(DragonTowerDoublePrice(t(), 3), 200);
  EXPECT_EQ(DragonTowerDoublePrice(t(), 5), 300);
  EXPECT_EQ(DragonTowerDoublePrice(t(), 9), 100) << "a floor without a row: the first floor's";
  // With no rows there is no first floor to fall back on, so the price is 0 and nothing is
  // indexed.
  EXPECT_EQ(DragonTowerDoublePrice(DragonSoulTowerTable{}, 1), 0);
}

}  // namespace
