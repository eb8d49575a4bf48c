// The boss state and lookups the dungeon panels read: world-boss records by message type, the
// divine-beast areas, the cross-server refresh times kept across messages, the rebirth layers,
// the requests, and the guild's activity boss dungeon.
#include <gtest/gtest.h>

#include "config/server/boss_scene_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/guild/guild_data.h"
#include "protocol/boss_msg.h"
#include "support/net_host.h"

namespace {

// Fixture that drives BossCtrl by messages put into a sink and reads the result back through
// BossData. The config tables are globals, so each test starts from the ones set here and the
// destructor clears them.
class BossStateTest : public NetHost {
 protected:
  BossStateTest() {
    ConnectSink();
    boss = std::make_unique<BossCtrl>();
    GodBeastBossTable gb;
    // Scene 100 holds bosses 301 and 302, scene 101 holds 311. Boss 311 gets no bossIdCfg row,
    // which the reward lookup in DivineBeastAreas relies on.
    gb.sceneList = {{100, {301, 302}}, {101, {311}}};
    AwardEntry reward;
    reward.id = 46011;
    reward.count = 1;
    gb.bossIdCfg.insert_or_assign(301, GodBeastBossCfg{{20, 30}, {reward}});
    gb.bossIdCfg.insert_or_assign(302, GodBeastBossCfg{{28, 36}, {}});
    GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(std::move(gb));
    ZhuanShengBossConfig = std::make_shared<const ZhuanShengBossTable>(
        ZhuanShengBossTable{{{501, 60, 20, 24}, {502, 60, 35, 30}, {503, 52, 20, 24}, {504, 53, 20, 24}}, 60, 85});
  }
  // The controller goes first, while the tables are still set. GuildBossConfig is filled by
  // GuildActivityBossDungeon alone, but it is cleared here too, because that test begins by
  // expecting no table.
  ~BossStateTest() override {
    boss.reset();
    GodBeastBossConfig.reset();
    ZhuanShengBossConfig.reset();
    GuildBossConfig.reset();
  }
  BossData& data() { return *boss->data; }
  std::unique_ptr<BossCtrl> boss;
};

// Two messages of different types arrive before one step and must end up in one record: the counts
// of type 2 may not wipe the ranking, hurt and rank that type 4 brought.
TEST_F(BossStateTest, WorldBossRecordByMessageType) {
  EXPECT_TRUE(data().GetWorldBossInfo().rankList.empty());
  SCWorldBossInfo ranking;
  ranking.msgType = 4;
  ranking.myHurt = 12345;
  ranking.myRank = 2;
  ranking.rankList = {{"甲", 20000}, {"乙", 12345}};
  ranking.killNum = 9;  // not carried by type 4
  sink().Inject(ranking);
  SCWorldBossInfo counts;
  counts.msgType = 2;
  counts.killNum = 3;
  counts.takeNum = 1;
  sink().Inject(counts);
  Step(0);
  const WorldBossInfo& w = data().GetWorldBossInfo();
  ASSERT_EQ(w.rankList.size(), 2u);
  EXPECT_EQ(w.rankList[0].name, "甲");
  EXPECT_EQ(w.myHurt, 12345);
  EXPECT_EQ(w.myRank, 2);
  EXPECT_EQ(w.killNum, 3);
  EXPECT_EQ(w.takeNum, 1);
}

TEST_F(BossStateTest, DivineBeastAreas) {
  SCShenShouBossInfo refresh;
  refresh.msgType = 2;
  // The outer position is the area and the inner one the kind, in the order of sceneList: {100.5,
  // 200} belongs to scene 100 and {300} to scene 101. Kind 2 of scene 101 therefore has no time
  // and reads 0, as does an unknown scene.
  refresh.refreshTimeList = {{100.5, 200}, {300}};
  sink().Inject(refresh);
  SCShenShouBossInfo rank;
  rank.msgType = 6;
  rank.myHurt = 50;
  rank.rankList = {{"丙", 50}};
  sink().Inject(rank);
  SCShenShouBossInfo other;
  other.msgType = 5;
  other.killCount = 2;
  other.myHurt = 7;  // not carried by type 5
  sink().Inject(other);
  Step(0);
  // The -2 is zero chances less the killCount of 2 from the type 5 message.
  EXPECT_EQ(data().GetShenShouBossEnterNum(), std::make_pair(-2, 0)) << "no table: no day's chances";
  EXPECT_EQ(data().GetShenShouBossInfo().myHurt, 50);
  EXPECT_DOUBLE_EQ(data().GetShenShouBossRefreshTimeBySceneId(100, 2), 200);
  EXPECT_DOUBLE_EQ(data().GetShenShouBossRefreshTimeBySceneId(101, 1), 300);
  EXPECT_DOUBLE_EQ(data().GetShenShouBossRefreshTimeBySceneId(101, 2), 0);
  EXPECT_DOUBLE_EQ(data().GetShenShouBossRefreshTimeBySceneId(999, 1), 0);

  // The kind counts from 1, so kind 1 of scene 100 is the first entry of its list, boss 301.
  const auto place = data().GetShenShouBossPostion(100, 1);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->bossId, 301);
  EXPECT_EQ(place->findPos, (std::vector<int32_t>{20, 30}));
  ASSERT_TRUE(data().GetShenShouBossReward(100, 1));
  EXPECT_EQ(data().GetShenShouBossReward(100, 1)->size(), 1u);
  EXPECT_FALSE(data().GetShenShouBossPostion(999, 1));  // no area
  EXPECT_FALSE(data().GetShenShouBossPostion(100, 3));  // no such kind
  EXPECT_FALSE(data().GetShenShouBossReward(101, 1));   // a boss without a config row

  // The type is the boss's place in its area counted from 1: 302 is second in scene 100. An
  // unknown boss also gives 1, so the result cannot tell whether the boss exists.
  EXPECT_EQ(data().GetShenShouBossTypeById(302), 2);
  EXPECT_EQ(data().GetShenShouBossTypeById(311), 1);
  EXPECT_EQ(data().GetShenShouBossTypeById(777), 1);  // in no area

  boss->ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqRank, 2);
  const auto sent = sink().Sent<CSShenShouBossReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tie(sent[0].opType, sent[0].param1, sent[0].param2), std::make_tuple(4, 2, 0));
}

// A later message updates the bosses it names and leaves the others: 210 moves from 2000 to 2500,
// 200 keeps 1000, and 220, never sent, reads 0.
TEST_F(BossStateTest, CrossBossRefreshTimesAreKeptByBoss) {
  SCCrossBossInfo first;
  first.crossBossType = BossData::CrossBossType::DaQian;
  first.bossList = {{200, 1000}, {210, 2000}};
  sink().Inject(first);
  SCCrossBossInfo later;
  later.crossBossType = BossData::CrossBossType::DaQian;
  later.bossList = {{210, 2500}};
  sink().Inject(later);
  Step(0);
  EXPECT_DOUBLE_EQ(data().GetCrossBossRefreshTime(200), 1000);
  EXPECT_DOUBLE_EQ(data().GetCrossBossRefreshTime(210), 2500);
  EXPECT_DOUBLE_EQ(data().GetCrossBossRefreshTime(220), 0);
}

TEST_F(BossStateTest, RebirthLayers) {
  // The result is the place of the scene's last row plus 4: 2 + 4 = 6 for scene 60, 4 + 4 = 8 for
  // scene 53. A scene without rows gives 5, the same as place 1 would.
  EXPECT_EQ(data().GetNextLayerZSBoss(60), 6);  // last row of the scene is the 2nd
  EXPECT_EQ(data().GetNextLayerZSBoss(53), 8);
  EXPECT_EQ(data().GetNextLayerZSBoss(999), 5);
  // Scene 53 is the scene of the last row, so nothing lies above it.
  EXPECT_TRUE(data().IsTopLayer(53));
  EXPECT_FALSE(data().IsTopLayer(60));
  EXPECT_EQ(data().GetZhuanShengBossLeftList(60).size(), 2u);
  EXPECT_TRUE(data().IsZhuanShengBossFuBen(52));
  EXPECT_FALSE(data().IsZhuanShengBossFuBen(565));
  EXPECT_TRUE(data().IsZhuanShengBossMainTaskFuBen(85));
  EXPECT_TRUE(data().IsInZhuanShengBossMainTaskFuBen(60));

  SCZhuanShengBossInfo counts;
  counts.kind = 1;
  counts.killCount = 2;
  counts.buyCount = 1;
  SCZhuanShengBossInfo bosses;
  bosses.kind = 2;
  bosses.boss_info = {{501, 3600}, {502, 7200}};
  SCZhuanShengBossInfo none;  // kind 0
  none.killCount = 99;
  // The message of kind 0 goes in last, so its killCount of 99 would replace the 2 if that kind
  // were stored.
  for (const auto& m : {counts, bosses, none}) sink().Inject(m);
  Step(0);
  EXPECT_EQ(data().ZhuanShengKillCount, 2);
  EXPECT_EQ(data().ZhuanShengBuyCount, 1);
  EXPECT_DOUBLE_EQ(data().GetZhuanShengRefreshTime(502), 7200);
  EXPECT_DOUBLE_EQ(data().GetZhuanShengRefreshTime(503), 0);

  boss->ReqZhuanShengBossEnter(BossData::ZhuanShengBossOpType::ReqEnterScene);
  const auto sent = sink().Sent<CSZhuanShengBossReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tie(sent[0].opType, sent[0].param1), std::make_tuple(1, 0));
}

// The table is set after GuildData is made, so the lookup has to read the global at each call.
TEST_F(BossStateTest, GuildActivityBossDungeon) {
  GuildData guild;
  EXPECT_FALSE(guild.IsActivityBossFubenId(80));  // no table
  GuildBossTable table;
  table.fubenId = 80;
  GuildBossConfig = std::make_shared<const GuildBossTable>(table);
  EXPECT_TRUE(guild.IsActivityBossFubenId(80));
  EXPECT_FALSE(guild.IsActivityBossFubenId(81));
}

}  // namespace
