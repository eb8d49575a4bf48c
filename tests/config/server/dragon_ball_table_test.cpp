// The dragon ball system table as it ships and its lookups by position.
#include <gtest/gtest.h>

#include "config/server/dragon_ball_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the shipped dragon ball table and the functions that look up costs and attributes by ball
// and level. The fixture loads the global table through a registry and clears it afterwards. The
// first test walks seven balls of five levels and five suit effects; the second asks for costs and
// attributes with one-based balls and a current level that starts at 0.
class DragonBallTableTest : public TestHost {
 protected:
  DragonBallTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDragonBallSystemConfig)).is_loaded_mark());
  }
  ~DragonBallTableTest() override { DragonBallSystemConfig.reset(); }
  const DragonBallSystemTable& t() const { return *DragonBallSystemConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DragonBallTableTest, ShippedTable) {
  ASSERT_TRUE(DragonBallSystemConfig);
  EXPECT_EQ(t().nNeedElementLv, 21);
  ASSERT_EQ(t().Consumes.size(), 7u);
  ASSERT_EQ(t().LevelAttr.size(), 7u);
  const int32_t counts[] = {1, 2, 3, 5, 10};
  for (int32_t b = 1; b <= 7; ++b) {
    ASSERT_EQ(t().Consumes[b - 1].size(), 5u);
    ASSERT_EQ(t().LevelAttr[b - 1].size(), 5u);
    for (int l = 0; l < 5; ++l) {
      const ConsumeList& c = t().Consumes[b - 1][l];
      ASSERT_EQ(c.size(), 1u);
      // Ball b consumes its own item: 4018 for ball 1 up to 4024 for ball 7.
      EXPECT_EQ(c[0].id, 4017 + b);
      EXPECT_EQ(c[0].count, counts[l]);
      const DragonBallLevelRow& row = t().LevelAttr[b - 1][l];
      EXPECT_EQ(row.attr.size(), 15u);
      EXPECT_EQ(row.annexAttr.size(), 5u);
      // The main attributes carry a profession from 1 to 3, while the annex entries carry none and
      // so apply to each profession.
      for (const AttrEntry& a : row.attr) EXPECT_TRUE(a.job && *a.job >= 1 && *a.job <= 3);
      for (const AttrEntry& a : row.annexAttr) EXPECT_FALSE(a.job);
      // Level n is n times level 1.
      for (size_t k = 0; k < row.attr.size(); ++k)
        EXPECT_EQ(row.attr[k].value, t().LevelAttr[b - 1][0].attr[k].value * (l + 1));
    }
  }
  const DragonBallLevelRow& b1 = t().LevelAttr[0][0];
  const std::vector<std::vector<int32_t>> job1{{5, 3478}, {9, 100}, {11, 240}, {213, 400}, {219, 600}};
  auto j1 = AttrsForJob(b1.attr, 1);
  ASSERT_EQ(j1.size(), 5u);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ((std::vector<int32_t>{j1[k].type, j1[k].value}), job1[k]);
  EXPECT_EQ(AttrsForJob(b1.attr, 3)[0].value, 2356);
  EXPECT_EQ(b1.annexAttr[0].value, 5000);
  EXPECT_EQ(t().LevelAttr[0][4].annexAttr[4].value, 2500);

  ASSERT_EQ(t().SuitEffect.size(), 5u);
  for (int lv = 1; lv <= 5; ++lv) {
    const DragonBallSuitEffect& s = t().SuitEffect[lv - 1];
    EXPECT_EQ(s.needLv, lv);
    // The model pair changes once, at suit level 2, and then stays.
    EXPECT_EQ(s.modelId, lv == 1 ? (std::vector<int32_t>{3010, 3011}) : (std::vector<int32_t>{3012, 3013}));
    ASSERT_EQ(s.skillDescCfg.size(), 1u);
    EXPECT_EQ(s.skillDescCfg[0].skillName, "龙灵");
    EXPECT_EQ(s.skillDescCfg[0].icon, "skil_big_10001");
    EXPECT_EQ(s.skillDescCfg[0].desc, "化身附体时间增加" + std::to_string(lv) + "秒");
    ASSERT_EQ(s.attr.size(), 1u);
    EXPECT_EQ(s.attr[0].type, 231);
    EXPECT_EQ(s.attr[0].value, lv);
  }
}

TEST_F(DragonBallTableTest, LookupsByPosition) {
  // The level passed is the current one and the cost is for the next: ball 3 at level 0 reads the
  // first entry of its list, and at level 4 the fifth, which takes 10.
  ASSERT_TRUE(DragonBallUpgradeCost(t(), 3, 0));
  EXPECT_EQ((*DragonBallUpgradeCost(t(), 3, 0))[0].id, 4020);
  EXPECT_EQ((*DragonBallUpgradeCost(t(), 3, 4))[0].count, 10);
  EXPECT_EQ(DragonBallUpgradeCost(t(), 3, 5), nullptr) << "level 5 is the top";
  EXPECT_EQ(DragonBallUpgradeCost(t(), 8, 0), nullptr);

  EXPECT_TRUE(DragonBallAttrs(t(), 1, 0, 1).empty()) << "level 0 grants nothing";
  // Profession entries come first and annex entries follow, so index 5 is the first annex value:
  // 5000 at level 1, doubled to 10000 at level 2.
  AttrList a = DragonBallAttrs(t(), 1, 2, 2);
  ASSERT_EQ(a.size(), 10u) << "the profession's five and the five annex entries";
  EXPECT_EQ(a[0].value, 2188 * 2);
  EXPECT_EQ(a[1].type, 13);
  EXPECT_EQ(a[5].value, 5000 * 2);
  EXPECT_EQ(DragonBallAttrs(t(), 1, 1, 0).size(), 5u) << "no profession: the annex only";
}

}  // namespace
