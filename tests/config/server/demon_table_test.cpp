// The inner demon table as it ships and what the inner demon tab computes from it.
#include <gtest/gtest.h>

#include "config/server/demon_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the demon table that the shipped server configuration loads and the functions that read
// it. The constructor requires the module through a registry, which fills the global DemonCfg, and
// the tests read that global through t(). One test pins the rows themselves; the other passes the
// same rows to the next-level, reminder and skill functions. The destructor clears the global so
// that a loaded table does not outlive its test.
class DemonTableTest : public TestHost {
 protected:
  DemonTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDemonCfg)).is_loaded_mark());
  }
  ~DemonTableTest() override { DemonCfg.reset(); }
  const DemonTable& t() const { return *DemonCfg; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DemonTableTest, ShippedLevelsSkillsAndLinks) {
  // The EXPECT in the constructor records a failure but lets the test run on, so this assert stops
  // it before t() dereferences an empty global.
  ASSERT_TRUE(DemonCfg);
  ASSERT_GE(t().LevelLib.size(), 160u) << "every skill threshold is a level of the track";
  // Each row holds the values of kinds 5, 9, 11 and 117, then the counts of consume types 4 and
  // 74. Row 0 is level 1.
  const int32_t first[11][6] = {
      {13200, 290, 580, 100, 100000, 1000}, {22000, 480, 970, 100, 100000, 1200}, {30800, 680, 1350, 200, 100000, 1400},
      {39600, 870, 1740, 200, 100000, 1600}, {48400, 1060, 2130, 300, 100000, 1800}, {57100, 1260, 2510, 300, 100000, 2000},
      {65900, 1450, 2900, 400, 100000, 2200}, {74700, 1640, 3290, 400, 100000, 2400}, {83500, 1840, 3670, 500, 100000, 2600},
      {92300, 2030, 4060, 500, 100000, 2800}, {102200, 2250, 4490, 600, 400000, 3000}};
  for (int l = 0; l < 11; ++l) {
    const DemonLevelRow& r = t().LevelLib[l];
    SCOPED_TRACE(l + 1);
    EXPECT_EQ(r.level, l + 1);
    EXPECT_EQ(r.model, 112);
    ASSERT_EQ(r.attrs.size(), l >= 9 ? 5u : 4u) << "kind 102 first at level 10";
    const int32_t kinds[] = {5, 9, 11, 117};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(r.attrs[k].type, kinds[k]);
      EXPECT_EQ(r.attrs[k].value, first[l][k]);
    }
    if (l >= 9) {
      EXPECT_EQ(r.attrs[4].type, 102);
    }
    ASSERT_EQ(r.consume.size(), 2u);
    EXPECT_EQ(r.consume[0].type, 4);
    EXPECT_EQ(r.consume[0].count, first[l][4]);
    EXPECT_EQ(r.consume[1].type, 74);
    EXPECT_EQ(r.consume[1].count, first[l][5]);
  }
  // Levels run from 1 without a gap, so the row of level n is at index n - 1.
  for (size_t l = 0; l < t().LevelLib.size(); ++l) EXPECT_EQ(t().LevelLib[l].level, static_cast<int32_t>(l + 1));

  ASSERT_EQ(t().SkillLib.size(), 4u);
  EXPECT_EQ(t().SkillLib[2].attrs[0].type, 147);
  EXPECT_DOUBLE_EQ(t().SkillLib[2].attrs[0].value, 0.05);
  EXPECT_EQ(t().SkillLib[0].attrs[0].value, 500);
  ASSERT_EQ(t().QuicklyBuy.size(), 3u);
  EXPECT_EQ(t().QuicklyBuy[1].materials[0].id, 360);
  ASSERT_EQ(t().LinkCfg.size(), 2u);
  EXPECT_EQ(t().LinkCfg[0].name, "商城-积分");
  EXPECT_EQ(t().LinkCfg[1].des, "可在公会商城中购买");
}

TEST_F(DemonTableTest, NextCostReminderAndSkills) {
  // The argument is the current level and the result is the row after it: level 9 gives the row of
  // level 10, which still costs 100000, and level 10 gives that of level 11.
  EXPECT_EQ(DemonNextLevel(t(), 0)->level, 1);
  EXPECT_EQ(DemonNextLevel(t(), 9)->consume[0].count, 100000);
  EXPECT_EQ(DemonNextLevel(t(), 10)->consume[0].count, 400000) << "the coin cost jumps at level 11";
  // Because levels have no gaps, the row count is also the top level.
  const auto top = static_cast<int32_t>(t().LevelLib.size());
  EXPECT_EQ(DemonNextLevel(t(), top), nullptr);

  // The first field says whether the opening level is met; the other two are the current day and
  // the opening day, so 10 against 5 is open and 4 against 5 is not.
  const DemonOpen open{true, 10, 5};
  struct Case {
    int32_t level;
    DemonOpen open;
    int64_t coins, demon;
    bool dot;
  } cases[] = {
      {0, open, 100000, 1000, true},
      {0, open, 99999, 1000, false},
      {0, open, 100000, 999, false},
      {10, open, 399999, 5000, false},
      {10, open, 400000, 3000, true},
      {0, {false, 10, 5}, 1 << 30, 1 << 30, false},  // below the opening level
      {0, {true, 4, 5}, 1 << 30, 1 << 30, false},    // before the opening day
      {top, open, 1LL << 40, 1LL << 40, false},       // the top level has no cost
  };
  for (const Case& c : cases)
    EXPECT_EQ(DemonUpgradeRemind(t(), c.level, c.open, c.coins, c.demon), c.dot) << c.level << " " << c.coins;

  const DemonSkillRow& s4 = t().SkillLib[3];
  // The threshold is inclusive: 159 is one level short and 160 is enough.
  EXPECT_FALSE(DemonSkillActive(s4, 159));
  EXPECT_TRUE(DemonSkillActive(s4, 160));
}

}  // namespace
