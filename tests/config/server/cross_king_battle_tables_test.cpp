// The arena's tables as they ship, with the rules the arena relies on: rank bands that run
// forward, a count-down shorter than the fight, the battlefield scene of the expedition table and
// the creator battle's two reward lists, and the tournament's match window inside one day.
#include <gtest/gtest.h>

#include "config/server/cross_king_battle_tables.h"
#include "config/server/cross_totem_table.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/martial_convention_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

#include <filesystem>

namespace {

class CrossKingBattleTablesTest : public TestHost {
 protected:
  CrossKingBattleTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kCross1v1Cfg, server_path::kCross1V1EliminateConfig, server_path::kGlobalConfig,
                               server_path::kCrossExpeditionConfig, server_path::kDemonBossConfig,
                               server_path::kCrossGuildHcWarConfig, server_path::kCrossTotemConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~CrossKingBattleTablesTest() override {
    Cross1v1Cfg.reset();
    Cross1V1EliminateConfig.reset();
    GlobalConfig.reset();
    CrossExpeditionConfig.reset();
    DemonBossConfig.reset();
    CrossGuildHcWarConfig.reset();
    CrossTotemConfig.reset();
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

// The expedition hub's tables: a hold time the hold bar can divide by, the fight's events inside
// its length, the siege's and the totem's scenes with scene tables, three point awards rising.
TEST_F(CrossKingBattleTablesTest, TheShippedExpeditionHub) {
  ASSERT_TRUE(CrossTotemConfig);
  const CrossTotemTable& totem = *CrossTotemConfig;
  EXPECT_EQ(totem.normalTotemId, 1501);
  EXPECT_EQ(totem.specialTotemId, 1502);
  EXPECT_EQ(totem.sceneId, 175);
  EXPECT_GE(totem.ZLTotemTime, 2);
  ASSERT_EQ(totem.totemRadius.size(), 2u);
  EXPECT_EQ(totem.readyTime, 60);
  EXPECT_EQ(totem.bossRefreshTime, (std::vector<int32_t>{600, 1200}));
  EXPECT_LT(totem.bossRefreshTime[1], totem.actLastTime * 60) << "the centre totem comes inside the fight";
  ASSERT_TRUE(CrossGuildHcWarConfig);
  const CrossGuildHcWarTable& war = *CrossGuildHcWarConfig;
  EXPECT_EQ(war.huangGongId, 498);
  EXPECT_EQ(war.brakmoorId, 497);
  EXPECT_GT(war.openLevel, 0);
  EXPECT_EQ(war.guildConsignAwards.size(), 3u);
  EXPECT_EQ(war.guildLeaderAwards.size(), 3u);
  EXPECT_EQ(war.guildMemberAwards.size(), 3u);
  ASSERT_EQ(war.pointAwards.size(), 3u);
  for (size_t i = 1; i < war.pointAwards.size(); ++i) EXPECT_GT(war.pointAwards[i].targetVal, war.pointAwards[i - 1].targetVal);
  for (int scene : {war.huangGongId, war.brakmoorId, totem.sceneId})
    EXPECT_TRUE(std::filesystem::exists(std::string(test_paths::AssetsDir()) + "/scripts/config/scenes/scene_" + std::to_string(scene) + ".json"))
        << scene;
  ASSERT_TRUE(DemonBossConfig);
  EXPECT_EQ(DemonBossConfig->activeAwards.size(), 3u) << "one list per activity type";
  EXPECT_EQ(DemonBossConfig->opentime.size(), 3u);
  EXPECT_FALSE(DemonBossConfig->bossList.empty());
}

}  // namespace
