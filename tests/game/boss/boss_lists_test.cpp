// The boss model's state and lists: what reads before any message, the wild areas' order and
// award cut, the cross-server records kept by boss and judged alive on arrival, the XianYu type
// mapping, the personal countdown, the divine-beast lookups and the myth season's list.
#include <gtest/gtest.h>

#include "game/time/time_ctrl.h"
#include "runtime/time_service.h"
#include "boss_model_host.h"

namespace {

using BossListsTest = BossModelHost;

// Feeds the boss model config tables and server messages and checks the lists, counts and times it
// derives from them. Positions passed to the getters count from 1, while the returned containers
// are indexed from 0. Tables are global pointers that each test sets for itself, and several
// answers also depend on other models of the host, such as the role's level, the worn equipment,
// the season and the server clock. Lookups outside the data are expected to give zero, empty or a
// stated default instead of failing.
TEST_F(BossListsTest, EveryGetterAnswersBeforeAnyMessageAndAnyTable) {
  const BossData& d = data();
  EXPECT_EQ(d.GetWildBossCountInfo(1, 1), 0);
  EXPECT_TRUE(d.GetWildBossAreaList(1).empty());
  EXPECT_TRUE(d.GetWildBossAreaRewardList(1).empty());
  EXPECT_EQ(d.GetPersonalBossTime(), 0);
  EXPECT_EQ(d.GetWingBossTime(), 0);
  EXPECT_EQ(d.GetPersonalBossRefreshTime(1), 0);
  EXPECT_FALSE(d.GetPersonalBossIsFirstEnter(1)) << "a missing flag counts as used";
  EXPECT_TRUE(d.GetPersonalBossReward(1).empty());
  EXPECT_EQ(d.GetCrossBossFightCount(200), 0);
  EXPECT_EQ(d.GetCrossBossRefreshTime(200), 0);
  EXPECT_EQ(d.GetCrossBossRemindState(200), 0);
  EXPECT_TRUE(d.GetCrossBossAliveMap().empty());
  EXPECT_TRUE(d.GetCrossBossReward(200).empty());
  EXPECT_EQ(d.GetShanHaiBossTodayKillNum(), 0);
  EXPECT_EQ(d.GetShanHaiBossTodayRecoverCount(), 0);
  EXPECT_EQ(d.GetShanHaiBossTodayRecoverTime(), 0);
  // Unlike the counts and times around it, this one has a default other than zero when no table is
  // loaded.
  EXPECT_EQ(d.GetShanHaiBossKillTime(), 60);
  EXPECT_EQ(d.GetWorldBossTakeNum(), std::make_pair(0, 0));
  EXPECT_TRUE(d.GetWorldBossResultReward().first.empty());
  EXPECT_EQ(d.GetWorldBossRefreshTime(1), 0);
  EXPECT_EQ(d.GetShenShouBossEnterNum(), std::make_pair(0, 0));
  EXPECT_FALSE(d.GetShenShouBossIsRemind(301));
  EXPECT_EQ(d.GetShenShouBossRefreshTime(1, 1), 0);
  EXPECT_TRUE(d.GetShenShouBossResultReward().empty());
  EXPECT_EQ(d.GetTreasureBossChallengeCount(1), 0);
  EXPECT_EQ(d.GetTreasureNum(), 0);
  EXPECT_EQ(d.GetQunXiongBossFightTime(1), 0);
  EXPECT_FALSE(d.GetQunXiongBossInfo(1, 1));
  EXPECT_TRUE(d.GetHistoryBossUIData().empty());
  EXPECT_FALSE(d.IsHistoryBossRemind(801));
  EXPECT_EQ(d.GetHisoryBossRefreshTime(1), 0);
  EXPECT_EQ(d.GetZhuanShengKillCount(), 0);
  EXPECT_EQ(d.GetZhuanShengRefreshTime(501), 0);
  EXPECT_TRUE(d.GetMythBossList().empty());
  EXPECT_EQ(d.GetRemindNumByTabIndex(TabIndex::Of("boss_wing")), 0);
  // Empty, as distinct from a map of zeros, until reminders have been counted.
  EXPECT_FALSE(d.remind_map()) << "no count yet";
}

TEST_F(BossListsTest, WildAreasHoldingFirstEachKeepingItsPositionAndAtMostFiveAwards) {
  // Two area groups: the first holds scenes 10 to 13 with seven awards, the second scene 20 with
  // five.
  WildBossConfig = std::make_shared<const WildBossTable>(WildBossTable{{
      {{10, 11, 12, 13}, Awards(7)},
      {{20}, Awards(5)},
  }});
  AreaEnterCond fails, holds;
  // The role is set to level 50 below, so a limit of 99 fails and one of 10 holds.
  fails.levelLimit = 99;
  holds.levelLimit = 10;
  Areas({Area(10, fails), Area(11, holds), Area(12, fails), Area(13, holds)});
  Level(50);
  const auto areas = data().GetWildBossAreaList(1);
  std::vector<std::pair<int, int>> order;  // (scene, index)
  for (const WildBossArea& a : areas) order.push_back({a.sceneId, a.index});
  // Scenes 11 and 13 hold and move to the front, and 10 and 12 follow. Each part keeps its table
  // order, and the index stays the place in the table, so a reordered entry still finds its own
  // count.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{11, 2}, {13, 4}, {10, 1}, {12, 3}}));
  EXPECT_TRUE(areas[0].isFitCond);
  EXPECT_FALSE(areas[2].isFitCond);
  EXPECT_EQ(areas[0].bossType, 1);

  ASSERT_EQ(data().GetWildBossAreaRewardList(1).size(), 5u);
  // The seven award ids run from 46001, so the fifth is 46005 and the last two are cut.
  EXPECT_EQ(data().GetWildBossAreaRewardList(1)[4].id, 46005) << "the first five";
  EXPECT_EQ(data().GetWildBossAreaRewardList(2).size(), 5u);
  EXPECT_TRUE(data().GetWildBossAreaRewardList(3).empty());

  // One group with two counts. Area 3 of group 1 runs past the inner list and group 2 past the
  // outer one, and both read as 0.
  data().wildBossCountList = {{3, 0}};
  EXPECT_EQ(data().GetWildBossCountInfo(1, 1), 3);
  EXPECT_EQ(data().GetWildBossCountInfo(1, 3), 0) << "a list shorter than the areas";
  EXPECT_EQ(data().GetWildBossCountInfo(2, 1), 0);
}

TEST_F(BossListsTest, CrossRecordsAreKeptByBossAndJudgedAliveOnArrival) {
  // Before the server clock is known only times of 0 or less count as alive.
  data().SetCrossBossInfo({CrossState(241, 0), CrossState(242, -5), CrossState(243, 1)});
  EXPECT_TRUE(data().GetCrossBossAliveMap().at(241));
  EXPECT_TRUE(data().GetCrossBossAliveMap().at(242));
  EXPECT_FALSE(data().GetCrossBossAliveMap().at(243));

  TimeService::Instance->SyncServerTime(2'000'000);
  const double now = TimeCtrl::GetServerMiniTime();
  // The time must be above zero, or the checks below could not be told from the state before the
  // clock was known.
  ASSERT_GT(now, 0);
  // A MoHua reply, then a DaQian reply naming one boss of both: the others keep theirs.
  data().SetCrossBossInfo({CrossState(241, now, 2, 1), CrossState(200, now + 10, 3)});
  // Boss 200 was 10 ahead of the clock in the first reply and so not alive. This record puts it 1
  // behind, which turns it alive and replaces its fight count of 3 with 5.
  data().SetCrossBossInfo({CrossState(200, now - 1, 5)});
  EXPECT_EQ(data().GetCrossBossFightCount(241), 2);
  EXPECT_TRUE(data().GetCrossBossAliveMap().at(241)) << "a time equal to the clock is alive";
  EXPECT_EQ(data().GetCrossBossRemindState(241), 1);
  EXPECT_EQ(data().GetCrossBossFightCount(200), 5) << "the newer record, whole";
  EXPECT_EQ(data().GetCrossBossRefreshTime(200), now - 1);
  EXPECT_TRUE(data().GetCrossBossAliveMap().at(200));
  // Boss 243 was named only in the very first message, and its record outlives both later replies.
  EXPECT_EQ(data().GetCrossBossFightCount(243), 1);

  data().SetCrossBossRemindState(241, false);
  EXPECT_EQ(data().GetCrossBossRemindState(241), 0);
  // Changing the reminder of an unknown boss must not create a record, since a made-up one would
  // show up in the lists of known bosses.
  data().SetCrossBossRemindState(999, true);
  EXPECT_EQ(data().GetCrossBossNetInfo().count(999), 0u) << "no record is made";

  ClearLog();
  // One record without its id is logged once and skipped; it must not stop the rest of the message
  // from being stored.
  MsgCrossBossState no_id;
  no_id.refreshTime = 1;
  data().SetCrossBossInfo({no_id, CrossState(244, 0)});
  EXPECT_EQ(LogCount("without bossId"), 1u);
  EXPECT_EQ(data().GetCrossBossNetInfo().count(244), 1u) << "the other records are stored";
}

TEST_F(BossListsTest, XianYuTypesMapToServerTypesButScoreTheirOwnItemType) {
  QunXiongBossTable t;
  for (int type = 1; type <= 7; ++type) {
    QunXiongBossRow r;
    r.bossType = type;
    r.bossId = 700 + type;
    r.qunXiongScore.value = 10;
    r.award = Awards(2);
    t.bossList.push_back(r);
  }
  // Entries per day by server type, counted from 1: type 5 has 2, type 6 has 6 and type 7 has 3.
  t.dayEnterCount = {1, 1, 1, 1, 2, 6, 3};
  QunXiongBossConfig = std::make_shared<const QunXiongBossTable>(t);
  // Only server type 6 has values. Its fights left come to 6 - 1 + 2 = 7, while the empty entries
  // leave types 5 and 7 at their daily counts.
  data().qunXiongBossInfo = {{}, {}, {}, {}, {}, {1, 2}, {}};

  struct Case {
    int tab_type, server_type, fights;
  };
  // Tab types 1, 2 and 3 stand for server types 6, 5 and 7. The two numberings overlap, so passing
  // one where the other is expected would pick a wrong row without any error.
  for (const Case& c : {Case{1, 6, 7}, Case{2, 5, 2}, Case{3, 7, 3}}) {
    const auto list = data().GetXianYuBossList(c.tab_type);
    ASSERT_EQ(list.size(), 1u) << c.tab_type;
    EXPECT_EQ(list[0].row.bossType, c.server_type);
    EXPECT_EQ(data().GetXianYuBossFightTime(c.tab_type), c.fights) << c.tab_type;
  }
  // Server type 4 has a row, but no tab type 4 leads to it.
  EXPECT_TRUE(data().GetXianYuBossList(4).empty());
  EXPECT_EQ(data().GetXianYuBossReward(1, 1).size(), 2u);
  // The tab has a single boss, so position 2 is past its list.
  EXPECT_TRUE(data().GetXianYuBossReward(1, 2).empty());

  // Tab type 1 scores the god-field pieces of item type 21 (not of its server type 6).
  ItemConfigRecord piece;
  piece.id = 9021;
  piece.type = ItemType::itGodFieldEquip1;
  piece.diamondlv = 4;
  ItemRowTable rows;
  rows[piece.id] = piece;
  StdItems = std::make_shared<const ItemRowTable>(rows);
  ItemRecord worn;
  worn.item_id = piece.id;
  worn.series = 1;
  equip_->SetDataList({{1, worn}});
  EXPECT_EQ(data().GetXianYuEquipScore(1), 4);
  // The same worn piece adds nothing to tab type 2, which shows that the score is filtered by item
  // type.
  EXPECT_EQ(data().GetXianYuEquipScore(2), 0);
  // The host's destructor does not clear this table, so it is released here to keep it from
  // reaching the next test.
  StdItems.reset();
}

TEST_F(BossListsTest, PersonalWaitCountsDownToZeroAndThenNoLongerBlocks) {
  PersonBossTable t;
  PersonBossRow r;
  r.personBossType = 0;
  r.bossId = 601;
  r.fubenID = 31;
  r.award = Awards(3);
  t.bossList = {r};
  // One entry a day, none of it used, so the waiting time is the only thing that can block.
  t.dayEnterCount = 1;
  PersonBossConfig = std::make_shared<const PersonBossTable>(t);
  data().personalBossRefreshTimeList = {5};
  // Entry is refused at 5, 4, 3, 2 and 1. The last pass writes 0, and entry is allowed from then
  // on.
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_FALSE(data().IsCanEnterPersonalBoss(1)) << tick;
    data().SetPersonalBossRefreshTime(1, data().GetPersonalBossRefreshTime(1) - 1);
  }
  EXPECT_EQ(data().GetPersonalBossRefreshTime(1), 0);
  EXPECT_TRUE(data().IsCanEnterPersonalBoss(1));
  // The grid's form: the first award at 0.
  const RewardList0 reward = data().GetPersonalBossReward(1);
  ASSERT_EQ(reward.size(), 3u);
  EXPECT_EQ(RewardList0::kFirstIndex, 0);
  EXPECT_EQ(reward[0].id, 46001);
}

TEST_F(BossListsTest, DivineBeastLookups) {
  GodBeastBossTable t;
  // Scene 100 holds bosses 301 and 302, scene 101 holds 311. Only 301 gets a config row below,
  // which leaves 302 listed but without details.
  t.sceneList = {{100, {301, 302}}, {101, {311}}};
  GodBeastBossCfg c;
  c.findPos = {20, 30};
  c.bossId = 301;
  t.bossIdCfg.insert_or_assign(301, c);
  t.awardLib = {{Awards(1)}, {Awards(2, 46010)}};
  t.dayKillCount = 3;
  GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(t);
  // The type is the boss's place in its scene's list: 302 comes second in scene 100. An unknown
  // boss falls back to 1.
  EXPECT_EQ(data().GetShenShouBossTypeById(302), 2);
  EXPECT_EQ(data().GetShenShouBossTypeById(999), 1) << "no area holds it";
  EXPECT_FALSE(data().GetShenShouBossCfgBySceneId(100, 2)) << "a boss without its row";
  // No scene 102 is in the list, so the lookup ends before any boss is reached.
  EXPECT_FALSE(data().GetShenShouBossCfgBySceneId(102, 1));

  SCShenShouBossInfo counts;
  counts.msgType = 5;
  counts.killCount = 1;
  counts.buyCount = 2;
  data().SetShenShouBossInfo(counts);
  // The total is 3 a day plus 2 bought, 5, and one kill leaves 4. The pair is what is left, then
  // the total.
  EXPECT_EQ(data().GetShenShouBossEnterNum(), std::make_pair(4, 5));
  SCShenShouBossInfo result;
  result.msgType = 4;
  // Set numbers count from 1. Set 2 gives two awards from 46010 and set 1 gives one, so three in
  // all, with set 2 in front because the message names it first.
  result.rewardIndex = {2, 1, 9};
  data().SetShenShouBossInfo(result);
  EXPECT_EQ(data().GetShenShouBossResultReward().size(), 3u) << "sets 2 and 1 in order; 9 has none";
  EXPECT_EQ(data().GetShenShouBossResultReward()[0].id, 46010);
}

TEST_F(BossListsTest, TheMythListFollowsTheSeason) {
  // The last argument is the season a row belongs to here: one row for season 1 and two for season
  // 2.
  Cross({CrossRow(281, BossData::CrossBossType::MythBoss, 387, 1, 1), CrossRow(282, BossData::CrossBossType::MythBoss, 387, 1, 2),
         CrossRow(283, BossData::CrossBossType::MythBoss, 387, 1, 2)});
  ZhanLingData& pass = *zhan_ling_->data;
  // With three seasons in turn, count 4 is the first season again and count 5 the second. The list
  // is read anew on each call, so changing the count is enough.
  pass.saiji_count = 4;  // season 1 of the three
  ASSERT_EQ(data().GetMythBossList().size(), 1u);
  EXPECT_EQ(data().GetMythBossList()[0].bossId, 281);
  pass.saiji_count = 5;  // season 2
  ASSERT_EQ(data().GetMythBossList().size(), 2u);
  EXPECT_EQ(data().GetMythBossList()[1].bossId, 283);
  pass.saiji_count = 0;  // a stage of 0 is read as stage 1
  ASSERT_EQ(data().GetMythBossList().size(), 1u);
  EXPECT_EQ(data().GetMythBossList()[0].bossId, 281);
  // Season 1 lists one boss, so position 3 has no reward.
  EXPECT_TRUE(data().GetMythBossReward(3).empty());
}

TEST_F(BossListsTest, WorldRefreshTimesAreSetOnlyAfterAListArrived) {
  // With no list there is no slot to write to, so the call is dropped and the time still reads 0.
  data().SetWorldBossRefreshTime(1, 50);
  EXPECT_EQ(data().GetWorldBossRefreshTime(1), 0);
  SCWorldBossInfo list;
  list.msgType = 1;
  list.bossRefreshTimeList = {10, 20};
  data().SetWorldBossInfo(list);
  // Slot 2 exists now, and its 20 from the message is replaced by 50.
  data().SetWorldBossRefreshTime(2, 50);
  EXPECT_EQ(data().GetWorldBossRefreshTime(2), 50);
}

TEST_F(BossListsTest, HistoryGroupsByTypeWithListPositions) {
  // The rows of type 2 stand first and third, with a type 1 row between them, so grouping has to
  // gather rows that are not neighbours.
  HistoryBossConfig = std::make_shared<const HistoryBossTable>(
      HistoryBossTable{{{2, 811, 392, {}}, {1, 801, 390, {}}, {2, 812, 392, {}}}});
  BossTexts(R"({"HistoryBossGroup": {"2": "远古"}})");
  const auto groups = data().GetHistoryBossUIData();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "远古");
  EXPECT_EQ(groups[1].name, "") << "a type without a name";
  ASSERT_EQ(groups[0].child.size(), 2u);
  // The id is the row's place in the whole table, not in its group: 812 is the third row although
  // it is second in its group, and 801 is the second row.
  EXPECT_EQ(groups[0].child[1].id, 3);
  EXPECT_EQ(groups[1].child[0].id, 2);
}

TEST_F(BossListsTest, BuffIcons) {
  EXPECT_EQ(BossData::GetReallyRes("a.png", 406), "res/xui/bosstip/img_skill4.png");
  EXPECT_EQ(BossData::GetReallyRes("a.png", 407), "res/xui/bosstip/img_shuguo.png");
  EXPECT_EQ(BossData::GetReallyRes("a.png", 408), "res/xui/bosstip/img_weiguo.png");
  // Buffs 406 to 408 have icons of their own; one outside them keeps the path it was given.
  EXPECT_EQ(BossData::GetReallyRes("a.png", 409), "a.png");
}

}  // namespace
