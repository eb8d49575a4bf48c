// The all-round tower table as it ships, the side panel's scene test and the rank award list.
#include <gtest/gtest.h>

#include <map>

#include "config/server/all_round_tower_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the shipped all-round tower table into its global and checks its rows, the test for the
// top scene and the rank award list made from it. Loading is a separate step that a test calls
// itself, so that two tests can first see what the functions answer while the global is still
// null. Those functions take no table argument and read the global, which is why one test can swap
// in an altered copy. The destructor resets the global for the next test.
class AllRoundTowerTableTest : public TestHost {
 protected:
  ~AllRoundTowerTableTest() override { AllRoundTowerConfig.reset(); }
  void Load() {
    // Kept in a member so that the registry lives as long as the test, not just as long as this
    // call.
    registry_ = ShippedServerRegistry();
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kAllRoundTowerConfig)).is_loaded_mark());
    ASSERT_TRUE(AllRoundTowerConfig);
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(AllRoundTowerTableTest, ShippedTable) {
  Load();
  const AllRoundTowerTable& t = *AllRoundTowerConfig;
  EXPECT_EQ(t.AllRoundTowerRankFile, "AllRoundTowerRank.txt");
  EXPECT_EQ(t.AllRoundBossDamageRank, "AllRoundBossDamageRank");
  EXPECT_EQ(t.AllRoundTaskType.size(), 10u);
  EXPECT_EQ(t.AllRoundTaskType.at("KillPlayers"), AllRoundTaskType::KillPlayers);
  EXPECT_EQ(t.AllRoundTaskType.at("MaxType"), AllRoundTaskType::MaxType);
  EXPECT_EQ(t.OpensLimit, (std::vector<int32_t>{12, 80, 8}));
  EXPECT_EQ(t.titleDeadLineTime, (std::vector<int32_t>{21, 0, 0}));
  EXPECT_EQ(t.sceneId, 317);
  EXPECT_EQ(t.fubenId, 87);
  EXPECT_EQ(t.enterPos, (std::vector<int32_t>{25, 58}));
  EXPECT_EQ(t.teleportPos, (std::vector<int32_t>{31, 77}));

  ASSERT_EQ(t.AllRoundTask.size(), 27u);
  std::map<int32_t, int> per_kind;
  for (const AllRoundTaskRow& r : t.AllRoundTask) {
    ++per_kind[r.taskType];
    // Both sides are booleans: a PassLayer task must carry nParam and a task of another kind must
    // not.
    EXPECT_EQ(r.nParam.has_value(), r.taskType == AllRoundTaskType::PassLayer);
    // The default equals the expected value, so rows without nParam pass and those with one must
    // hold 7.
    EXPECT_EQ(r.nParam.value_or(7), 7);
  }
  // KillPlayers has an entry in the type map above, yet no shipped task uses it.
  EXPECT_EQ(per_kind.count(AllRoundTaskType::KillPlayers), 0u);
  EXPECT_EQ(per_kind[AllRoundTaskType::Xunbao], 4);
  EXPECT_EQ(t.AllRoundTask.front().taskType, AllRoundTaskType::TotalLoginDay);
  EXPECT_EQ(t.AllRoundTask[8].addValue, 100) << "ContributeEquip 300 -> 100";
  EXPECT_EQ(t.AllRoundTask.back().cond, 1000000);

  ASSERT_EQ(t.LocalServerLayerConfig.size(), 8u);
  // Starting at 0 makes the first layer ask for more than nothing; from there the thresholds must
  // rise strictly.
  int32_t prev = 0;
  for (const TowerLocalLayer& l : t.LocalServerLayerConfig) {
    EXPECT_GT(l.needValue, prev);
    prev = l.needValue;
    ASSERT_EQ(l.monsterConfig.size(), 1u);
    EXPECT_EQ(l.monsterConfig[0].num, 1);
    EXPECT_EQ(l.monsterConfig[0].range, (std::vector<int32_t>{31, 66, 31, 66}));
    EXPECT_EQ(l.monsterConfig[0].liveTime, 0);
  }
  // The last layer's threshold and PowerTargetValue are the same number, so a change to one needs
  // the other.
  EXPECT_EQ(t.LocalServerLayerConfig.back().needValue, t.PowerTargetValue);
  EXPECT_EQ(t.LocalServerLayerConfig[2].monsterConfig[0].monsterId, 1182);

  const TowerCommonLayer& top = t.CommonServerLayerConfig;
  EXPECT_EQ(top.sceneId, 318);
  EXPECT_EQ(top.fubenId, 0);
  ASSERT_EQ(top.monsterConfig.size(), 8u);
  for (const TowerMonsterPlacement& p : top.monsterConfig) {
    ASSERT_EQ(p.range.size(), 4u);
    // The range holds the same pair twice, so it is a single spot, and transportPos must be that
    // spot. Monster 1196, with transportPos 106, 82, therefore has the range 106, 82, 106, 82.
    EXPECT_EQ(p.range[0], p.range[2]);
    EXPECT_EQ(p.range[1], p.range[3]);
    ASSERT_TRUE(p.transportPos);
    EXPECT_EQ(*p.transportPos, (std::vector<int32_t>{p.range[0], p.range[1]}));
  }
  EXPECT_EQ(top.monsterConfig[6].monsterId, 1196);
  EXPECT_EQ(*top.monsterConfig[6].transportPos, (std::vector<int32_t>{106, 82}));
  EXPECT_EQ(top.AllRoundBossConfig.monsterId, 1190);
  EXPECT_EQ(*top.AllRoundBossConfig.transportPos, (std::vector<int32_t>{63, 82}));
  EXPECT_EQ(top.damageRankShowNum, 3);
  ASSERT_EQ(top.RankAwards.size(), 8u);
  EXPECT_EQ(top.RankAwards.back().endRank, 99999);
  const AwardEntry& first = top.RankAwards[0].Awards[2];
  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(first.id, 3922);
  EXPECT_EQ(first.count, 5);
}

TEST_F(AllRoundTowerTableTest, SidePanelOnlyInTheSharedTopLayer) {
  EXPECT_FALSE(IsAllRoundTowerTopScene(318)) << "no table, no tower views";
  Load();
  // 318 is the sceneId of CommonServerLayerConfig, while 317 is the table's own sceneId.
  EXPECT_TRUE(IsAllRoundTowerTopScene(318));
  EXPECT_FALSE(IsAllRoundTowerTopScene(317)) << "the local tower does not count";
  EXPECT_FALSE(IsAllRoundTowerTopScene(0));
}

TEST_F(AllRoundTowerTableTest, RankAwardTitles) {
  // Without a table the list is empty; the call does not fail.
  EXPECT_TRUE(AllRoundTowerRankAwards("第%d-%d名", "21名以后").empty());
  Load();
  auto entries = AllRoundTowerRankAwards("第%d-%d名", "21名以后");
  std::vector<std::string> titles;
  for (const auto& e : entries) titles.push_back(e.title);
  // A row for one rank shows the bare number, a span fills both numbers into the first argument (6
  // and 10), and the last row takes the second argument as it stands.
  EXPECT_EQ(titles, (std::vector<std::string>{"1", "2", "3", "4", "5", "第6-10名", "第11-20名", "21名以后"}));
  ASSERT_EQ(entries[5].awards.size(), 3u);
  EXPECT_EQ(entries[5].awards[2].id, 3921);

  // A row without both ranks is no entry.
  auto t = std::make_shared<AllRoundTowerTable>(*AllRoundTowerConfig);
  // The change is made on a copy, which then replaces the global; the table that was loaded stays
  // as it was.
  t->CommonServerLayerConfig.RankAwards[1].endRank.reset();
  AllRoundTowerConfig = t;
  // Eight rows less the one without an end rank leave seven.
  EXPECT_EQ(AllRoundTowerRankAwards("%d-%d", "x").size(), 7u);
}

}  // namespace
