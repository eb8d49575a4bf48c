// The dungeon model's special-dungeon state and activity rankings over small tables: the chest
// flags and keys of the secret-treasure dungeon, the practice dungeon's purchases, the battle
// camp's bosses, the baby home, the scene tests, the ranking view mapping, the built rows and the
// rewards by place.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "config/server/all_round_tower_table.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/treasure_map_table.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/time/time_ctrl.h"
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "support/scoped_table.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

using RV = CommonAwardRankView;

// Drives a FubenData directly, with no controller or network between. Tests put the config rows
// they need into scoped tables or globals, feed the model a server message or a parameter list,
// and compare what its getters answer. The view-type name table built here stays installed for as
// long as the model lives. Award rows carry different counts, so the count that comes back tells
// which row was chosen.
CommonLeftViewConfigTable Names() {
  std::map<std::string, int32_t> names;
  for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), {}};
}

// A one-entry award list where only the count varies. The tests give different rows different
// counts and use them as labels, as with Res(300) for first place and Res(200) for second.
AwardList Res(int count) { return {AwardEntry{4, 0, count}}; }

class FubenState : public TestHost {
 protected:
  FubenState() : names_(CommonLeftViewConfig, Names()) {}
  // Stores the list as a side-panel record without going through a message handler. What a value
  // means depends on its position, so the leading zeros in the calls are padding: {0, 0, 0, 5}
  // sets the fourth value.
  void SetParams(LooseList params) {
    MsgCommonLeftViewInfo info;
    info.params = std::move(params);
    data.SetCommonLeftViewData(CommonLeftViewData::FromMessage(info, 0));
  }
  // Declared before data, so the table is in place before the model is constructed and is removed
  // only after the model is destroyed.
  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> names_;
  TextTablesHost texts;
  FubenData data;
};

TEST_F(FubenState, SecretTreasureChestsAndKeys) {
  TreasureMapTable t;
  t.boxMonsterId = {3101, 3102};
  TreasureFubenRow row{{1077, {2, 3}}, {}, 4};
  // The trailing 1 on 46002 marks the hidden chest; the other two entries leave that field out.
  row.treasureLib = {TreasureLib{{{0, 46001, 1}, {0, 46002, 1, {}, 1}, {0, 46003, 2}}}};
  t.TreasureFuben = KeyedRows<int32_t, TreasureFubenRow>{{4001, row}};
  ScopedTable table(TreasureMapCfg, t);

  EXPECT_FALSE(data.GetMibaoFBKeyConsumeNum()) << "before the state every getter answers nothing";
  EXPECT_FALSE(data.GetMibaoFuBenItemFlagByIndex(1));
  EXPECT_TRUE(data.IsMibaoMonster(3102));
  EXPECT_FALSE(data.IsMibaoMonster(0));

  // The third field is the number of chests opened and picks the key cost from {2, 3}, so 0 gives
  // 2. The fifth is the chest flags: 6 is binary 110, and with slot n on bit n, slots 1 and 2 read
  // 1 and slot 3 reads 0.
  data.SetMibaoFuBenInfo(SCTreasureFbInfo{1, 1, 0, 4001, 6, 77});
  EXPECT_EQ(data.GetMibaoFBKeyConsumeNum(), 2) << "no chest opened: the first count";
  EXPECT_EQ(data.GetMibaoFBKeyConsumeItem(), 1077);
  EXPECT_EQ(data.GetMibaoFuBenItemNum(), 0) << "no bag model: none owned";
  for (auto [slot, flag] : {std::pair{1, 1}, {2, 1}, {3, 0}}) EXPECT_EQ(data.GetMibaoFuBenItemFlagByIndex(slot), flag) << slot;
  const auto lib = data.GetMibaoFBKeyConsumeTreasureLib();
  ASSERT_TRUE(lib.has_value());
  ASSERT_EQ(lib->size(), 3u);
  EXPECT_EQ((*lib)[0]->id, 46001);
  EXPECT_FALSE((*lib)[1].has_value()) << "a hidden chest leaves its place empty";
  EXPECT_EQ((*lib)[2]->id, 46003);
  EXPECT_EQ(data.GetMibaoFBKeyConsumeTreasureLibCount(), 3);
  EXPECT_EQ(data.GetMibaoFuBenInfo()->end_time, 77);

  // The state is present this time but map 9999 has no config row, so the getters must come back
  // empty instead of keeping the answers for 4001.
  data.SetMibaoFuBenInfo(SCTreasureFbInfo{1, 1, 1, 9999, 6, 0});
  EXPECT_FALSE(data.GetMibaoFBKeyConsumeNum()) << "a map without a row: nothing";
  EXPECT_FALSE(data.GetMibaoFBKeyConsumeTreasureLib());
  EXPECT_FALSE(data.GetMibaoFuBenItemNum());
}

TEST_F(FubenState, PracticeWavePackagesFitThePurchasesLeft) {
  ScopedTable table(TryPracticeFubenConfig,
                    TryPracticeFubenTable{{{5, {}}, {7, {}}, {8, {}}}, 2, 10, 15, {}});
  // The packages hold 5, 7 and 8 waves. With 7 waves left, the second fits exactly and must still
  // be allowed, while the third is one wave over.
  SetParams({0, 0, 0, 5});
  EXPECT_TRUE(data.IsbuyNum(1));
  EXPECT_TRUE(data.IsbuyNum(2)) << "10 - (5 - 2) leaves 7 waves";
  EXPECT_FALSE(data.IsbuyNum(3));
  EXPECT_FALSE(data.IsbuyNum(4)) << "no such package";
  data.SetRemainTime(3);
  EXPECT_EQ(data.GetRemainTime(), 2);
  // Asked after GetRemainTime, it must give the same 2: reading the current value may not take
  // another second off.
  EXPECT_EQ(data.GetCurRemainTime(), 2);
  EXPECT_TRUE(FubenData::GetIsExepFuBenType(ViewType::TryPracticeFuben));
  EXPECT_FALSE(FubenData::GetIsExepFuBenType(ViewType::ExpFB));
}

TEST_F(FubenState, BattleCampBosses) {
  CrossExpeditionTable e;
  e.GenesisCfg.sceneId = 171;
  e.GenesisCfg.bossList = {{411}, {412}};
  ScopedTable table(CrossExpeditionConfig, e);
  int fired = 0;
  // The handler captures fired by reference, so the counter is declared first and outlives the
  // binding.
  ScopedEvent on(GlobalEventSystem::Bind(OtherEventType::BOSSEVENT_CHANGE, [&] { ++fired; }));
  data.SetBattleBossInfo(SCBattleBossInfo{0, 1, 5, 10});
  EXPECT_TRUE(data.GetBattleBossInfo().empty()) << "monster 0 stores nothing";
  EXPECT_EQ(fired, 1) << "and still fires";
  data.SetBattleBossInfo(SCBattleBossInfo{411, 1, 5, 10});
  Scene scene;
  // 171 is the sceneId of the config above, which is what makes this scene the battle camp; the
  // boss ids in the answer come from bossList, not from the stored boss state.
  scene.ChangeScene(171, 0, "营");
  EXPECT_EQ(data.GetIsInCrossBattleCamp(), std::make_pair(true, std::vector<int>{411, 412}));
  data.ClearBattleBossInfo();
  EXPECT_EQ(data.GetBattleBossInfo().size(), 1u) << "inside the battle camp nothing changes";
  // Clearing works only once the role has left the camp, so the same call is repeated from scene 2
  // and now empties the list.
  scene.ChangeScene(2, 0, "城");
  data.ClearBattleBossInfo();
  EXPECT_TRUE(data.GetBattleBossInfo().empty());
}

TEST_F(FubenState, BabyHomeFeedListAndShop) {
  EXPECT_TRUE(data.GetSortBabyFeedList().empty());
  // Read once and used for all three entries. The middle one sits exactly on the boundary, so it
  // relies on the server time standing still until the list is sorted.
  const double now = TimeCtrl::GetServerMiniTime();
  data.SetBabyFeedList({LooseMap{{"nMatureTime", LooseValue(now - 1)}, {"id", LooseValue(1)}},
                        LooseMap{{"nMatureTime", LooseValue(now)}, {"id", LooseValue(2)}},
                        LooseMap{{"nMatureTime", LooseValue(now + 60)}, {"id", LooseValue(3)}}});
  std::vector<LooseMap> sorted = data.GetSortBabyFeedList();
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].at("nMatureStatus").AsInt(), 2);
  EXPECT_EQ(sorted[1].at("nMatureStatus").AsInt(), 1) << "a mature time equal to now is still growing";
  EXPECT_EQ(sorted[2].at("nMatureStatus").AsInt(), 1);
  EXPECT_EQ(sorted[2].at("id").AsInt(), 3) << "the list keeps its order";
  // Writes to the returned copy. The stored list must stay without nMatureStatus, since that key
  // is added only to the copies.
  sorted[0]["id"] = LooseValue(9);
  EXPECT_EQ(data.GetBabyFeedList()[0].count("nMatureStatus"), 0u) << "the copies are the panel's own";

  ScopedTable table(BabyFieldConfig,
                    BabyFieldTable{{{10, 20, 501, 1}, {10, 40, 502, 2}}, {{4, 1, 601, 1}, {4, 2, 602, 1}, {4, 3, 603, 3}}});
  // The two config lists are joined into one of 2 + 3 rows. Each row starts with its list number
  // and its place in that list, so index 2 is {2, 1, ...}, the first row of the second list.
  const std::vector<BabyShopRow> shop = FubenData::GetBabyShopDataList();
  ASSERT_EQ(shop.size(), 5u);
  EXPECT_EQ(shop[1], (BabyShopRow{1, 2, 10, 40, 502, 2}));
  EXPECT_EQ(shop[2], (BabyShopRow{2, 1, 4, 1, 601, 1}));
  EXPECT_EQ(shop[4], (BabyShopRow{2, 3, 4, 3, 603, 3}));
}

TEST_F(FubenState, SceneTests) {
  Scene scene;
  data.guaji_map_scene_id = 3001;
  data.guaji_map_fuben_id = 12;
  scene.ChangeScene(3001, 12, "挂机");
  EXPECT_TRUE(data.IsInHideHeadIconScene(3001));
  // The argument below is still 3001, yet the answer turns false, because the role now stands in
  // dungeon 7 and not in 12.
  scene.ChangeScene(5, 7, "别处");
  EXPECT_FALSE(data.IsInHideHeadIconScene(3001)) << "the idle map is tested against the role's dungeon";
  // Config is a global without a scoped table here, so each entry set in this test is cleared
  // right after use; otherwise it would reach later tests.
  Config.MainViewSpHandleSceneId = config_other::Flags{{201, true}};
  EXPECT_TRUE(data.IsInHideHeadIconScene(201));
  Config.MainViewSpHandleSceneId = {};

  EXPECT_FALSE(data.IsNeedFallIteem(9).has_value()) << "no entry: nothing";
  Config.FuBen_FallItem_Need = KeyedRows<int32_t, config_other::Flags>{{2, config_other::Flags{{1, true}}}};
  // Three answers are possible. A scene without an entry gives an empty optional, while an entry
  // whose item has not dropped gives false, and comparing with false fails on an empty optional.
  EXPECT_EQ(data.IsNeedFallIteem(2), false) << "nothing dropped";
  Config.FuBen_FallItem_Need = {};

  ScopedTable war(HcCityWarConfig, HcCityWarTable{180, 181});
  ScopedTable cross(CrossGuildHcWarConfig, CrossGuildHcWarTable{178, 179});
  // The object is not passed to data anywhere. Constructing it is enough for the model to see
  // is_open change below, so it must stay alive through these checks.
  WangChengZhengBaData city;
  scene.ChangeScene(181, 0, "沙城");
  EXPECT_FALSE(data.IsInCityWarMap()) << "the war is not on";
  city.is_open = true;
  EXPECT_TRUE(data.IsInCityWarMap());
  scene.ChangeScene(179, 0, "跨服沙城");
  EXPECT_FALSE(data.IsInCrossCityWarMap()) << "no expedition state: closed";
}

TEST_F(FubenState, RankingViewsOfTheSidePanelTypes) {
  struct Case {
    int view_type;
    std::optional<int> condition;
    int rank_view;
  };
  // The condition matters for HeavenLord, where 1 and 2 select the guild and personal rankings and
  // a missing or other value, such as 3, falls back to the left info. Types with no ranking of
  // their own, such as ExpFB or 0, end at WorldBoss.
  const Case cases[] = {
      {ViewType::HeavenLord, std::nullopt, RV::TianYuLordsLeftInfo},
      {ViewType::HeavenLord, 1, RV::TianYuLordsGuildRank},
      {ViewType::HeavenLord, 2, RV::TianYuLordsPersonRank},
      {ViewType::HeavenLord, 3, RV::TianYuLordsLeftInfo},
      {ViewType::GuildSpeedTwoInfo, std::nullopt, RV::GuildSpeed},
      {ViewType::GuildTreasure2, 1, RV::GuildTreasure},
      {ViewType::FuXiCreatorInfo, std::nullopt, RV::AncientCreatorBattle},
      {ViewType::SkyCityInfoTwo, std::nullopt, RV::SkyCityInfoTwo},
      {ViewType::ExpFB, std::nullopt, RV::WorldBoss},
      {0, std::nullopt, RV::WorldBoss},
  };
  for (const Case& k : cases)
    EXPECT_EQ(FubenData::CommonBossChangeViewType(k.view_type, k.condition), k.rank_view) << k.view_type;
}

TEST_F(FubenState, CreatorBattleRankingsAndCamps) {
  CrossExpeditionTable e;
  e.GenesisCfg.pointAwardCfg = {{100, Res(1)}, {300, Res(3)}, {600, Res(6)}};
  e.GenesisCfg.RankAwards = Res(10);
  e.GenesisCfg.clientShowKillCfg = {Res(20), Res(30)};
  ScopedTable table(CrossExpeditionConfig, e);
  // The fields are name, camp, kills and power. With zero kills the overall ranking is empty, but
  // the camp lists do not depend on kills: camp 1 gets 丙 with 70 before 甲 with 50.
  data.SetCreatorBattleRankInfo({{"甲", 1, 0, 50}, {"乙", 2, 0, 90}, {"丙", 1, 0, 70}});
  EXPECT_TRUE(data.GetCreatorBattleAllRankData().empty()) << "nobody has a kill";
  const auto camp1 = data.GetCreatorMenberList1();
  ASSERT_EQ(camp1.size(), 2u);
  EXPECT_EQ(camp1[0].name, "丙") << "most power first";
  EXPECT_EQ(camp1[0].guild_name, "女娲阵营");
  EXPECT_EQ(data.GetCreatorMenberList2().size(), 1u);
  // Replaces the earlier list. 乙 with 5 kills now leads 甲 with 2, and 丙 is left out for having
  // none.
  data.SetCreatorBattleRankInfo({{"甲", 1, 2, 50}, {"乙", 2, 5, 90}, {"丙", 1, 0, 70}});
  const auto kills = data.GetCreatorBattleAllRankData();
  ASSERT_EQ(kills.size(), 2u);
  EXPECT_EQ(kills[0].name, "乙");

  // The index is the number of thresholds reached out of 100, 300 and 600. So 99 gives 0, exactly
  // 100 gives 1, 599 gives 2, and anything past the last one stays at 3.
  for (auto [points, index] : {std::pair{99, 0}, {100, 1}, {599, 2}, {5000, 3}})
    EXPECT_EQ(FubenData::GetCreatorBattleJiFenIndex(points), index) << points;
  // The seventh value is the player's points. 350 lies between 300 and 600, which gives index 2
  // below.
  SetParams({0, 0, 0, 0, 0, 0, 350});
  const auto mine = data.GetCommonBossLeftViewInfo(RV::AncientCreatorBattle, TabIndex::common_rank_2);
  ASSERT_TRUE(mine.has_value());
  EXPECT_EQ(mine->first.myIndex, 2);
  EXPECT_EQ(mine->first.myHurt, 350);
  EXPECT_FALSE(data.GetCommonBossLeftViewInfo(RV::AncientCreatorBattle).has_value()) << "no tab: nothing";
  // One set for the win comes first, followed by one for each entry of clientShowKillCfg, so the
  // last row holds the 30 of its second entry.
  const auto result = data.GetCreatorBattleResultAwardData();
  ASSERT_EQ(result.size(), 3u) << "no lose awards: that set is left out";
  EXPECT_EQ(result[0].txt_name.AsText(), "胜利奖励");
  EXPECT_EQ(result[1].txt_name.AsText(), "击杀1人奖励");
  EXPECT_EQ(result[2].award[0].count, 30);
}

TEST_F(FubenState, RewardsOfAPlace) {
  ScopedTable boss(WorldBossConfig, WorldBossAwardTable{{Res(300), Res(200), Res(100)}, Res(50), Res(10)});
  ScopedTable speed(GuildSpeedCfg, GuildSpeedTable{{{1, Res(1)}, {3, Res(3)}, {10, Res(10)}}});
  // Turns an empty award list into 0, so a place without a reward can sit in the same table as the
  // others and a[0] is not read from an empty list.
  auto count = [&](int place, int view) {
    const AwardList a = data.GetCommonBossAward(place, view);
    return a.empty() ? 0 : a[0].count;
  };
  // Places 1 to 3 have their own awards, 4 to 10 share the 50, and later places get the 10. Place
  // 0 is no rank and must give nothing rather than the last award.
  for (auto [place, expected] : {std::pair{3, 100}, {4, 50}, {10, 50}, {11, 10}, {0, 0}})
    EXPECT_EQ(count(place, RV::WorldBoss), expected) << "world boss " << place;
  // Each row is found by its upper bound: 2 and 3 both take the row ending at 3, and 4 takes the
  // one ending at 10. Place 11 is past the last bound, and here no award covers the rest.
  for (auto [place, expected] : {std::pair{1, 1}, {2, 3}, {3, 3}, {4, 10}, {11, 0}})
    EXPECT_EQ(count(place, RV::GuildSpeed), expected) << "guild speed " << place;
  EXPECT_EQ(count(1, RV::GuildTreasure), 0) << "no rewards by place";
}

TEST_F(FubenState, BuiltRowsOfTheHeavenLordsTheCityWarAndThePowerCross) {
  // After the first value come pairs of name and score. Two pairs are given, but three rows are
  // still built.
  SetParams({800, "天一", 5, "天二", 3});
  const auto rows = data.GetTianYuLordsLeftRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].txt_rank_1.AsInt(), 1);
  EXPECT_EQ(rows[0].txt_rank_2.AsText(), "天一");
  EXPECT_EQ(rows[0].txt_rank_3.AsInt(), 5);
  EXPECT_EQ(rows[1].txt_rank_2.AsText(), "天二");
  EXPECT_EQ(rows[1].txt_rank_3.AsInt(), 3);
  EXPECT_TRUE(rows[2].txt_rank_2.IsNil()) << "the third pair is missing: an empty row";
  EXPECT_FALSE(rows[2].no_flag);

  WangChengZhengBaData city;
  city.rank_info = {4, 12, {{"王", "盟", 30}}};
  const auto war = data.GetCommonBossLeftViewInfo(RV::HuangChengZhengBa);
  ASSERT_TRUE(war.has_value());
  EXPECT_EQ(war->first.myIndex, 4);
  EXPECT_EQ(war->first.myHurt, 12);
  ASSERT_EQ(war->second.size(), 1u);
  EXPECT_EQ(war->second[0].kill_count, 30);

  AllRoundTowerTable tower;
  // A range of one place is shown as a plain number, {6, 10} as a span, and the open-ended {21,
  // 99999} as the participation prize. The row added next has no start place and drops out, so
  // five rows give four names.
  for (auto [b, e] : {std::pair{1, 1}, {2, 2}, {6, 10}, {21, 99999}}) tower.CommonServerLayerConfig.RankAwards.push_back({b, e, Res(b)});
  tower.CommonServerLayerConfig.RankAwards.push_back({std::nullopt, 5, Res(1)});
  ScopedTable t(AllRoundTowerConfig, tower);
  std::vector<std::string> names;
  for (const RankRow& r : data.GetPowerCrossSceneAwardData())
    names.push_back(r.txt_name.IsText() ? r.txt_name.AsText() : std::to_string(r.txt_name.AsInt()));
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "第6-10名", "参与奖"}));
}

}  // namespace
