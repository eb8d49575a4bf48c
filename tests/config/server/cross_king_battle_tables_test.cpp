// The arena's tables as they ship, with the rules the arena relies on: rank bands that run
// forward, a count-down shorter than the fight, the battlefield scene of the expedition table and
// the creator battle's two reward lists, and the tournament's match window inside one day.
#include <gtest/gtest.h>

#include "config/server/cross_king_battle_tables.h"
#include "config/server/martial_convention_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class CrossKingBattleTablesTest : public TestHost {
 protected:
  CrossKingBattleTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kCross1v1Cfg, server_path::kCross1V1EliminateConfig, server_path::kGlobalConfig,
                               server_path::kCrossExpeditionConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~CrossKingBattleTablesTest() override {
    Cross1v1Cfg.reset();
    Cross1V1EliminateConfig.reset();
    GlobalConfig.reset();
    CrossExpeditionConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(CrossKingBattleTablesTest, TheShippedArena) {
  ASSERT_TRUE(Cross1v1Cfg);
  const Cross1v1CfgTable& t = *Cross1v1Cfg;
  EXPECT_EQ(t.SceneId, 170);
  ASSERT_EQ(t.battleList.size(), 3u);
  EXPECT_GT(t.battleList[0].rankLimitPoint, 0);
  for (size_t i = 1; i < t.battleList.size(); ++i) EXPECT_GT(t.battleList[i].minCapacity, t.battleList[i - 1].minCapacity);
  EXPECT_GE(t.openMatchTime.size(), 5u);
  ASSERT_EQ(t.rankPostReward.size(), t.battleList.size()) << "reward rows for every area";
  bool past_32 = false;
  for (const auto& area : t.rankPostReward)
    for (const Cross1v1RankPostRow& r : area) {
      EXPECT_LE(r.minPost, r.maxPost);
      EXPECT_FALSE(r.award.empty());
      past_32 = past_32 || r.maxPost > 32;
    }
  EXPECT_TRUE(past_32) << "one area's bands reach past the ranking's 32 places";
  EXPECT_EQ(t.CountDownTime, 10);
  ASSERT_TRUE(GlobalConfig);
  EXPECT_LT(t.CountDownTime, GlobalConfig->Cross1v1ContiueTime);
  EXPECT_GT(GlobalConfig->Cross3v3ContiueTime, 0);
  EXPECT_GT(t.MaxFreeRewardTimes, 0);
  EXPECT_GT(t.maxMatchTime, 0);

  ASSERT_TRUE(CrossExpeditionConfig);
  EXPECT_EQ(CrossExpeditionConfig->CommonExitScene.sceneId, 114);
  EXPECT_FALSE(CrossExpeditionConfig->GenesisCfg.winAwards.empty());
  EXPECT_FALSE(CrossExpeditionConfig->GenesisCfg.loseAwards.empty());

  ASSERT_TRUE(Cross1V1EliminateConfig);
  const Cross1V1EliminateTable& e = *Cross1V1EliminateConfig;
  ASSERT_EQ(e.openTime.size(), 2u);
  ASSERT_EQ(e.closeTime.size(), 2u);
  EXPECT_LT(e.openTime[0] * 60 + e.openTime[1], e.closeTime[0] * 60 + e.closeTime[1]);
  EXPECT_LT(e.closeTime[0], 24);
}

}  // namespace
