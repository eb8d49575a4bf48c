// The creation lotus tables as they ship.
#include <gtest/gtest.h>

#include "config/server/creation_lotus_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the two creation lotus modules through the shipped server registry and compares what lands
// in the globals CreationLotusConfig and CreationLotusFubenConfig with fixed numbers. The registry
// lives inside the test body, while the globals outlive it, so the fixture's destructor empties
// both for whatever test runs next. Both loads have to succeed before the table references are
// taken, because those dereference the globals directly.
class CreationLotusTablesTest : public TestHost {
 protected:
  ~CreationLotusTablesTest() override {
    CreationLotusConfig.reset();
    CreationLotusFubenConfig.reset();
  }
};

TEST_F(CreationLotusTablesTest, ShippedTables) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kCreationLotusConfig)).is_loaded_mark());
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kCreationLotusFubenConfig)).is_loaded_mark());
  ASSERT_TRUE(CreationLotusConfig && CreationLotusFubenConfig);

  const CreationLotusTable& t = *CreationLotusConfig;
  EXPECT_EQ(t.openserver, 35);
  EXPECT_EQ(t.circle, 10);
  EXPECT_EQ(t.level, 80);
  EXPECT_EQ(t.CreLotusBattleRankFile, "CreLotusBattleRank.txt");
  ASSERT_FALSE(t.StageCfg.empty());
  const LotusStage& s1 = t.StageCfg[0];
  ASSERT_EQ(s1.consume.size(), 1u);
  EXPECT_EQ(s1.consume[0].id, 1965);
  EXPECT_EQ(s1.consume[0].count, 5);
  // The loop below indexes rows 0 to 3, so a shorter list has to stop the test here; further rows
  // are allowed and not compared.
  ASSERT_GE(s1.LevelCfg.size(), 4u);
  // kinds 5, 141, 142, 241 for jobs 1, 2, 3
  const int32_t first[4][3][4] = {
      {{580, 20, 50, 50}, {365, 20, 50, 50}, {393, 20, 50, 50}},
      {{618, 21, 53, 57}, {389, 22, 54, 57}, {419, 22, 54, 57}},
      {{660, 22, 56, 64}, {415, 24, 58, 64}, {447, 24, 58, 64}},
      {{705, 24, 59, 72}, {443, 26, 63, 72}, {478, 26, 63, 72}},
  };
  const int32_t need[] = {50, 70, 90, 110};
  const int32_t kinds[] = {5, 141, 142, 241};
  for (int l = 0; l < 4; ++l) {
    const LotusLevelRow& row = s1.LevelCfg[l];
    SCOPED_TRACE(l + 1);
    EXPECT_EQ(row.level, l + 1);
    EXPECT_EQ(row.needVal, need[l]);
    for (int32_t job = 1; job <= 3; ++job) {
      // AttrsForJob narrows the row's mixed list to one profession. The comparison is by position,
      // so the order of kinds matters too: row 2, job 2, first entry is first[1][1][0], which is
      // 389 of kind 5.
      AttrList mine = AttrsForJob(row.attr, job);
      ASSERT_EQ(mine.size(), 4u) << job;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(mine[k].type, kinds[k]);
        EXPECT_EQ(mine[k].value, first[l][job - 1][k]) << job << " kind " << kinds[k];
      }
    }
  }
  // Covers the stages and rows that the fixed numbers above leave out. An entry without a job
  // fails here, and testing a.job first keeps an empty optional from being dereferenced.
  for (const LotusStage& s : t.StageCfg)
    for (const LotusLevelRow& r : s.LevelCfg)
      for (const AttrEntry& a : r.attr) EXPECT_TRUE(a.job && *a.job >= 1 && *a.job <= 3);

  const CreationLotusFubenTable& f = *CreationLotusFubenConfig;
  EXPECT_EQ(f.fubenId, 93);
  EXPECT_EQ(f.sceneId, 358);
  EXPECT_EQ(f.enterPos, (std::vector<int32_t>{35, 63}));
  ASSERT_GE(f.fubenInfo.size(), 2u);
  EXPECT_EQ(f.fubenInfo[0].needLevel, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(f.fubenInfo[1].needLevel, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(f.fubenInfo[0].monsterInfo[0].monsterId, 1305);
  EXPECT_EQ(f.fubenInfo[1].monsterInfo[0].monsterId, 1306);
  EXPECT_EQ(f.fubenInfo[1].monsterInfo[0].range, (std::vector<int32_t>{31, 66, 31, 66}));
  const int32_t counts[2][5] = {{1, 1, 1, 1, 1}, {1, 2, 2, 2, 2}};
  const int32_t ids[] = {1966, 1962, 965, 968, 999};
  for (int fl = 0; fl < 2; ++fl) {
    const LotusFloor& floor = f.fubenInfo[fl];
    ASSERT_EQ(floor.firstAward.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(floor.firstAward[i].id, ids[i]);
      EXPECT_EQ(floor.firstAward[i].count, counts[fl][i]);
      EXPECT_EQ(floor.clientShowAward[i].id, floor.firstAward[i].id);
      EXPECT_EQ(floor.clientShowAward[i].count, floor.firstAward[i].count);
    }
  }
}

}  // namespace
