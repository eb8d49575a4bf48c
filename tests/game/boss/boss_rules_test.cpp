// The boss model's rules: area conditions and their text, single-boss entry, rebirth and
// cross-server layers, where a tab opens, the reminder counts, and the boss scene tests.
#include <gtest/gtest.h>

#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "boss_model_host.h"

namespace {

// Gives each rule test an empty boss model and helpers that install tables whole, so a second call
// replaces the rows of the first. A test sets the tables and the state of the neighbouring models,
// asks BossData, then changes one value and asks again. Bosses are passed to many of the rules by
// their position in a table, counted from 1, and not by id.
class BossRulesTest : public BossModelHost {
 protected:
  BossRulesTest() {
    BossTexts(R"({"RoleLevelLimit": "等级%d", "MaxLevelLimit": "最高%d", "EquipStar": "星%d", "OfficialPosLv": "官%d",
                  "VipLevel": "VIP%d", "WingLevel": "翼%d阶", "BHSuitLv": "虎%d", "XWSuitLv": "玄%d",
                  "DailyRecharge": "充%d/%d"})");
  }
  // The name has to be a known tab, because the result of Find is dereferenced without a test.
  static int Tab(const char* name) { return *TabIndex::Find(name); }
  // day_enter is the number of personal entries in a day and wing_kills the number of wing boss
  // kills; the model subtracts what has been used from them.
  void PersonalRows(std::vector<PersonBossRow> rows, int day_enter = 2, int wing_kills = 0) {
    PersonBossConfig = std::make_shared<const PersonBossTable>(PersonBossTable{std::move(rows), day_enter, {wing_kills}});
  }
  // Type 0 is a personal boss and type 1 a wing boss, both kept in the same table. limit is the
  // awaken tab that must be complete, and point the wing equipment score that is needed; 0 asks
  // for neither.
  static PersonBossRow Personal(int type, int boss, int fuben, int limit = 0, int point = 0) {
    PersonBossRow r;
    r.personBossType = type;
    r.bossId = boss;
    r.fubenID = fuben;
    r.limitId = limit;
    r.enterPoint = point;
    return r;
  }
};

// The two answers are separate. With level 50 reached and VIP 3 missing the entry is refused, yet
// the text names the level, because it takes the first condition in its fixed order whether that
// one is met or not.
TEST_F(BossRulesTest, AreaConditionsTestEveryKeyButNameOnlyTheFirst) {
  struct Case {
    const char* what;
    AreaEnterCond cond;
    int level, recharge;
    bool enters;
    const char* text;
  };
  auto cond = [](auto set) {
    AreaEnterCond c;
    set(c);
    return c;
  };
  // The recharge is divided by 100 and rounded down, so 599 counts as 5 and 600 as 6. The top
  // level is inclusive: 80 may enter and 81 may not. A wing level of 11 is shown as stage 2. Keys
  // that the rule ignores neither block the entry nor give a text.
  const Case cases[] = {
      {"level and VIP, VIP short", cond([](AreaEnterCond& c) { c.levelLimit = 50, c.vipLevel = 3; }), 50, 0, false, "等级50"},
      {"recharge 599 is 5", cond([](AreaEnterCond& c) { c.dayChargeRmb = 6; }), 1, 599, false, "充5/6"},
      {"recharge 600 is 6", cond([](AreaEnterCond& c) { c.dayChargeRmb = 6; }), 1, 600, true, "充6/6"},
      {"top level 80 at 80", cond([](AreaEnterCond& c) { c.maxLevelLimit = 80; }), 80, 0, true, "最高80"},
      {"top level 80 at 81", cond([](AreaEnterCond& c) { c.maxLevelLimit = 80; }), 81, 0, false, "最高80"},
      {"wing level by its stage", cond([](AreaEnterCond& c) { c.wingLevel = 11; }), 1, 0, false, "翼2阶"},
      {"ignored keys", cond([](AreaEnterCond& c) { c.openServerDay = 9, c.tcWuPoint = 9, c.shEquipPoint = 9; }), 1, 0, true, ""},
      {"star before post", cond([](AreaEnterCond& c) { c.officialPostLv = 1, c.totalEquipStar = 4; }), 1, 0, false, "星4"},
  };
  for (const Case& c : cases) {
    Areas({Area(10, c.cond)});
    Level(c.level);
    role_->daily_recharge_num = c.recharge;
    EXPECT_EQ(data().IsCanEnterArea(10), c.enters) << c.what;
    EXPECT_EQ(BossData::FormatConditionStr(data().GetAreaEnterCond(10)), c.text) << c.what;
  }
  role_->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  // The first case again, now with VIP 3 set, so both of its conditions hold.
  Areas({Area(10, cases[0].cond)});
  Level(50);
  EXPECT_TRUE(data().IsCanEnterArea(10)) << "both held";
  EXPECT_TRUE(data().IsCanEnterArea(11)) << "a scene without an area row";
  // A scene without a row gives a condition with nothing set, which is why it lets everyone in.
  EXPECT_EQ(data().GetAreaEnterCond(11), BossCondition{});
}

TEST_F(BossRulesTest, PersonalBossEntry) {
  Dungeons(R"({"31": {"minLevel": 40, "circle": 1}, "32": {}})");
  // One entry a day is allowed. The second row also needs awaken tab 5, and its dungeon 32 sets no
  // limits.
  PersonalRows({Personal(0, 601, 31), Personal(0, 602, 32, 5)}, 1);
  Level(40);
  role_->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  // These lists run in the order of the personal rows, so the 1 is the wait of boss 1.
  data().personalBossRefreshTimeList = {1, 0};
  data().personalBossEnterCount = 0;
  EXPECT_FALSE(data().IsCanEnterPersonalBoss(1)) << "waiting 1 s, entries left";
  data().personalBossRefreshTimeList = {0, 0};
  EXPECT_TRUE(data().IsCanEnterPersonalBoss(1));
  // One used of one allowed leaves 1 - 1 = 0 entries.
  data().personalBossEnterCount = 1;  // none left
  EXPECT_FALSE(data().IsCanEnterPersonalBoss(1));
  // A 0 means that the free first entry is still open, so boss 1 has one and boss 2 does not. It
  // replaces the daily entry that has run out.
  data().personalFirstEnterInfo = {0, 1};
  EXPECT_TRUE(data().IsCanEnterPersonalBoss(1)) << "its free first entry is open";
  data().personalFirstEnterInfo = {0, 0};
  EXPECT_FALSE(data().IsCanEnterPersonalBoss(2)) << "its task tab is not complete";
  awaken_->data->complete_tabs = {5};
  // No daily entry is left, so boss 2 gets in by its free first entry once its tab is complete.
  // The free entry does not lift the tab condition.
  EXPECT_TRUE(data().IsCanEnterPersonalBoss(2));
  role_->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
  EXPECT_FALSE(data().IsCanEnterPersonalBoss(1)) << "the dungeon's rebirth count";
  // There are two rows, so position 3 is refused instead of being read past the end.
  EXPECT_FALSE(data().IsCanEnterPersonalBoss(3));
}

// Two wing kills are allowed. The second row asks a score of 1200, and exactly 1200 is enough. Two
// kills used leave 2 - 2 = 0, which shuts even the boss without a score limit. The daily personal
// entries are 0 here and play no part.
TEST_F(BossRulesTest, WingBossEntryAsksItsEquipmentScore) {
  PersonalRows({Personal(1, 611, 34), Personal(1, 612, 35, 0, 1200)}, 0, 2);
  EXPECT_TRUE(data().IsCanEnterWingBoss(1));
  EXPECT_FALSE(data().IsCanEnterWingBoss(2));
  wing_->wing_equip_score = 1200;
  EXPECT_TRUE(data().IsCanEnterWingBoss(2));
  data().todayKillWingBoss = 2;
  EXPECT_FALSE(data().IsCanEnterWingBoss(1)) << "no kills left";
}

TEST_F(BossRulesTest, RebirthLayers) {
  ZhuanShengBossTable t;
  // Bosses 501 to 504 lie in scene 52 and 505 to 508 in scene 53, so each layer has four rows.
  for (int i = 1; i <= 8; ++i) t.bossList.push_back(ZhuanShengBossRow{500 + i, i <= 4 ? 52 : 53, 0, 0, {}});
  ZhuanShengBossConfig = std::make_shared<const ZhuanShengBossTable>(t);
  EXPECT_EQ(data().GetNextLayerZSBoss(52), 8);
  // The result is a position four rows on from the layer's last: 4 + 4 = 8 for scene 52 and 8 + 4
  // = 12 for scene 53. The table ends at 8, so a caller must ask IsTopLayer before using it.
  EXPECT_EQ(data().GetNextLayerZSBoss(53), 12);
  EXPECT_TRUE(data().IsTopLayer(53));
  EXPECT_FALSE(data().IsTopLayer(52));
  AreaEnterCond layer;
  layer.zhuanShengLv = 2;
  Areas({Area(53, layer)});
  // Position 5 is the first boss of scene 53, so its request carries that scene's area condition.
  ASSERT_TRUE(data().GetEnterReq(5));
  EXPECT_EQ(data().GetEnterReq(5)->enterCond.zhuanShengLv, 2);
  // Clears the log so that the error found below can come just from asking for position 9, which
  // has no row.
  ClearLog();
  EXPECT_FALSE(data().GetEnterReq(9));
  EXPECT_TRUE(LogHas("error>>>"));

  Config.RoleSlotOpenCond.insert_or_assign(2, config_other::VipFree{4});
  EXPECT_EQ(BossData::ZhuanShengToVip(0), 0);
  EXPECT_EQ(BossData::ZhuanShengToVip(2), 4);
  // An empty result differs from 0: 0 says that no VIP level is needed, while empty says that the
  // config knows no level for this count.
  EXPECT_EQ(BossData::ZhuanShengToVip(3), std::nullopt) << "no row: no level at all";
}

TEST_F(BossRulesTest, NextCrossLayerNeedsItsTabOpen) {
  using K = BossData::CrossBossType;
  // Three pages of one kind, followed by a page of another kind that must not be taken for a
  // further layer.
  Cross({CrossRow(200, K::DaQian, 378, 1), CrossRow(210, K::DaQian, 379, 2), CrossRow(220, K::DaQian, 380, 3),
         CrossRow(241, K::MoHua, 381, 4)});
  EXPECT_EQ(data().GetNextLayerCrossBoss(378), std::nullopt) << "no later page open";
  three_->tab_open[2] = true;  // pages 3 and 4
  // Page 2 is still closed and is passed over, so the next layer is boss 220 on page 3.
  EXPECT_EQ(data().GetNextLayerCrossBoss(378), 220);
  three_->tab_open[1] = true;
  // With both open the nearest page wins, which is 210 on page 2.
  EXPECT_EQ(data().GetNextLayerCrossBoss(378), 210);
  EXPECT_EQ(data().GetNextLayerCrossBoss(380), std::nullopt) << "the last page of its kind";
}

// Positions count a group's heading and its children together. The first group has heading 1 and
// children 2 to 4, the second has heading 5 and first child 6, and the third has heading 10 and
// first child 11. The answer is the first child of the furthest group that may be entered.
TEST_F(BossRulesTest, WhereTheYueLingAndShenXiaoTabsOpen) {
  BossTexts(R"({"YueLingBossGroup": [
      {"name": "一", "sceneId": 384, "child": [{"bossId": 1}, {"bossId": 2}, {"bossId": 3}]},
      {"name": "二", "sceneId": 385, "child": [{"bossId": 4}, {"bossId": 5}, {"bossId": 6}, {"bossId": 7}]},
      {"name": "三", "sceneId": 386, "child": [{"bossId": 8}, {"bossId": 9}, {"bossId": 10}, {"bossId": 11}, {"bossId": 12}]}],
    "ShenXiaoBossGroup": [
      {"name": "一", "sceneId": 388, "child": [{"bossId": 1}]},
      {"name": "二", "sceneId": 389, "child": [{"bossId": 2}, {"bossId": 3}]},
      {"name": "三", "sceneId": 390, "child": [{"bossId": 4}]}]})");
  auto floor = [](int f) {
    AreaEnterCond c;
    c.ymTowerFloor = f;
    return c;
  };
  AreaEnterCond svip, day;
  svip.freeSVip = 2;
  day.openday = 5;
  day.levelLimit = 90;
  // Scene 388 gets no area row, so the first ShenXiao group is open from the start.
  Areas({Area(384, floor(0)), Area(385, floor(10)), Area(386, floor(20)), Area(389, svip), Area(390, day)});
  EXPECT_EQ(data().GetYueLingBossSelMaxItem(), 2) << "only the first group";
  yue_ling_->SetCurrTowerFloor(10);
  EXPECT_EQ(data().GetYueLingBossSelMaxItem(), 6);
  yue_ling_->SetCurrTowerFloor(20);
  EXPECT_EQ(data().GetYueLingBossSelMaxItem(), 11);

  EXPECT_EQ(data().GetShenXiaoBossSelMaxItem(), 2) << "the second group asks SVIP 2";
  vip_->vip_free_data->SetFreeSVipLevel(2);
  EXPECT_EQ(data().GetShenXiaoBossSelMaxItem(), 4);
  TimeService::Instance->SyncServerTime(2'000'000);
  // Exactly five days of 86400 seconds before the server time set above, which meets the
  // opening-day limit of 5.
  other_->SetOpenServerTime(2'000'000 - 5 * 86400);
  Level(90);
  EXPECT_EQ(data().GetShenXiaoBossSelMaxItem(), 7) << "open day and level reached";
  Level(89);
  // With the level one short the third group closes again, and the answer falls back to the second
  // group's first child, 4.
  EXPECT_EQ(data().GetShenXiaoBossSelMaxItem(), 4);
}

TEST_F(BossRulesTest, JumpsInTheirOrder) {
  // Boss 140 is put in the personal and the world table, to show which of them is searched first.
  PersonalRows({Personal(0, 601, 31), Personal(0, 140, 32)});
  NewWorldBossTable w;
  w.bossList = {{150, 143, {}, {}}, {140, 35, {}, {}}};
  NewWorldBossCfg = std::make_shared<const NewWorldBossTable>(w);
  GodBeastBossTable g;
  g.sceneList = {{100, {301}}, {101, {311, 312}}};
  GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(g);
  XunBaoBossConfig = std::make_shared<const XunBaoBossTable>(XunBaoBossTable{{{180, 192, {}, 0}}});
  EXPECT_EQ(data().GetJump(140), (BossJump{Tab("boss_personal"), 2})) << "personal before world";
  EXPECT_EQ(data().GetJump(150), (BossJump{Tab("boss_world"), 1}));
  EXPECT_EQ(data().GetJump(312), (BossJump{Tab("boss_shenshou"), 2}));
  EXPECT_EQ(data().GetJump(180), (BossJump{Tab("boss_treasure"), 1}));
  // A boss found in none of the tables still gets a place, the first position of the wild tab.
  EXPECT_EQ(data().GetJump(999), (BossJump{Tab("boss_wild"), 1}));
  // A given second argument skips the search: boss 140 has a personal row, yet it leads to
  // position 3 of the wild tab.
  EXPECT_EQ(data().GetJump(140, 3), (BossJump{Tab("boss_wild"), 3}));
}

TEST_F(BossRulesTest, ReminderCountsAndTabValues) {
  // Treasure bosses 1 and 3 qualify: a mask of 5; nothing else counts.
  XunBaoBossConfig = std::make_shared<const XunBaoBossTable>(
      XunBaoBossTable{{{180, 192, {}, 0}, {181, 193, {}, 2000}, {182, 194, {}, 1000}}});
  // With 1000 lottery times the third boss, which asks 1000, qualifies and the second, which asks
  // 2000, does not. Bits 1 and 4 make the mask 5, and the count takes the mask as it stands, not
  // the number of bosses.
  role_->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES, 1000);
  data().treasureBossInfo = {{1, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(data().GetRemindNum(), 5);
  EXPECT_EQ(data().GetRemindNumByTabIndex(Tab("boss_treasure")), 5);
  EXPECT_EQ(data().GetRemindNumByTabIndex(Tab("boss_world")), 0);

  // Wing kills left 3 and nothing else.
  XunBaoBossConfig.reset();
  PersonalRows({}, 0, 3);
  EXPECT_EQ(data().GetRemindNum(), 3);
  EXPECT_EQ(data().GetBossRemainCount(Tab("boss_wing")), 3);

  // A tab the gate refuses counts 0.
  refuse_ = [](const std::string& view, std::optional<int> tab) { return view == ViewName::Boss && tab == TabIndex::Of("boss_wing"); };
  EXPECT_EQ(data().GetRemindNum(), 0);
  EXPECT_EQ(data().GetRemindNumByTabIndex(Tab("boss_wing")), 0);
  // Tabs with nothing to show and the refused tab keep an entry in the map, so a reader finds a
  // value for each.
  EXPECT_EQ(data().remind_map()->size(), 16u) << "every boss tab has its value";
}

// Boss 248 needs item 23 and boss 241 needs none. Both are of the MoHua kind, so the difference in
// the reminder count comes from the item condition.
TEST_F(BossRulesTest, MoHuaBossesThatNeedAnItemShowOnlyTheirTabDot) {
  using K = BossData::CrossBossType;
  CrossBossRow held = CrossRow(248, K::MoHua, 381);
  held.enterHasItemId = 23;
  CrossBossRow plain = CrossRow(241, K::MoHua, 381);
  Cross({held, plain, CrossRow(200, K::DaQian, 378)});
  data().SetCrossBossInfo({CrossState(248, 0, 1)});
  ItemRecord ticket;
  ticket.item_id = 23;
  ticket.num = 1;
  ticket.series = 7;
  items_->SetDataList({ticket});
  EXPECT_TRUE(data().GetMoHuaBossTabRemind(248)) << "the bag holds the item";
  EXPECT_EQ(data().GetRemindNum(), 0) << "but the count leaves it out";
  EXPECT_FALSE(data().GetMoHuaBossTabRemind(200)) << "not a MoHua boss";

  data().SetCrossBossInfo({CrossState(241, 0, 1)});
  EXPECT_EQ(data().GetRemindNum(), 1);
  data().SetCrossBossInfo({CrossState(241, 0, 0)});
  EXPECT_EQ(data().GetRemindNum(), 0) << "no fights left";

  BossGroupText group;
  // The group's tab number is the key into tab_open, so a boss that is ready gives no dot until
  // that tab is open.
  group.tab = 2;
  group.child = {{248}};
  EXPECT_FALSE(data().GetChildrenRed(group)) << "its tab is closed";
  three_->tab_open[2] = true;
  EXPECT_TRUE(data().GetChildrenRed(group));
  // A group without children has nothing that could light its dot.
  EXPECT_FALSE(data().GetChildrenRed(BossGroupText{}));
}

TEST_F(BossRulesTest, CrossRemainCountsReadTheKindsLastBoss) {
  using K = BossData::CrossBossType;
  Cross({CrossRow(271, K::YueLingBoss, 384), CrossRow(279, K::YueLingBoss, 386), CrossRow(291, K::ShenXiaoBoss, 388)});
  // Despite its name the lookup gives the last row of the kind, 279 and not 271, and 0 for a kind
  // without rows.
  EXPECT_EQ(data().GetCrossBossFirstBossId(K::YueLingBoss), 279);
  EXPECT_EQ(data().GetCrossBossFirstBossId(K::XianJin), 0);
  data().SetCrossBossInfo({CrossState(271, 0, 3)});
  EXPECT_EQ(data().GetBossRemainCount(Tab("boss_yueling")), 0) << "only the reference boss counts";
  data().SetCrossBossInfo({CrossState(279, 0, 2), CrossState(291, 0, 1)});
  // Boss 279 has two fights and 291 has one, yet both tabs answer 1: the value says that the
  // reference boss can be fought, not how often.
  EXPECT_EQ(data().GetBossRemainCount(Tab("boss_yueling")), 1);
  EXPECT_EQ(data().GetBossRemainCount(Tab("boss_shenxiao")), 1);
  EXPECT_EQ(data().GetBossRemainCount(Tab("boss_history")), 0);
}

// Each test function is asked with an id that belongs and one that does not, then without an id.
// Several of the refused ids belong to another kind, such as 35, a world boss scene, in the
// treasure case.
TEST_F(BossRulesTest, SceneAndDungeonTests) {
  NewWorldBossTable w;
  w.bossList = {{140, 35, {}, {}}};
  w.enterCircleBossScene = {565};
  NewWorldBossCfg = std::make_shared<const NewWorldBossTable>(w);
  GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(GodBeastBossTable{{{100, {301}}}, {}, {}, 0, 0});
  XunBaoBossConfig = std::make_shared<const XunBaoBossTable>(XunBaoBossTable{{{180, 192, {}, 0}}});
  Cross({CrossRow(200, 1, 378)});
  ZhuanShengBossConfig = std::make_shared<const ZhuanShengBossTable>(ZhuanShengBossTable{{{501, 52, 0, 0, {}}}, 60, 85, 0, 0});
  // Dungeon 34 belongs to a wing boss in the same table, and the personal test must refuse it.
  PersonalRows({Personal(0, 601, 31), Personal(1, 611, 34)});
  QunXiongBossConfig = std::make_shared<const QunXiongBossTable>(QunXiongBossTable{{{1, 1, 701, 5, {}, {}}, {6, 1, 761, 14, {}, {}}}, {}, {}});
  vip_->vip_free_data->SetFubenId(88);
  TreasureMapTable tm;
  tm.NormalFuben.insert_or_assign(308, TreasureNormalFubenRow{86});
  // Of the two ids in this row the test expects 831 to count as a called boss and 832 not to.
  tm.CallBoss.insert_or_assign(1, TreasureCallBossRow{{{831}, {832}}});
  TreasureMapCfg = std::make_shared<const TreasureMapTable>(tm);
  GuildBossTable guild;
  guild.fubenId = 80;
  GuildBossConfig = std::make_shared<const GuildBossTable>(guild);
  GlobalConfigTable global;
  global.MonsterIdToReboundDamageBuff = {{711, 2}};
  GlobalConfig = std::make_shared<const GlobalConfigTable>(global);
  // Made here so that the calls without an id have a current scene and dungeon to fall back on.
  Scene scene;

  // The questions go through a const reference, so asking one cannot change the model for the
  // next.
  const BossData& d = data();
  struct Case {
    const char* test;
    std::function<bool(std::optional<int>)> fn;
    int yes, no;
    enum { SceneId, FubenId, MonsterId } kind;
  };
  const auto S = Case::SceneId, F = Case::FubenId, M = Case::MonsterId;
  const Case cases[] = {
      {"world", [&](auto id) { return d.IsWorldBossFuBen(id); }, 35, 36, S},
      {"divine beast", [&](auto id) { return d.IsShenShouBossFuBen(id); }, 100, 101, S},
      {"treasure", [&](auto id) { return d.IsTreasureBossFuBen(id); }, 192, 35, S},
      {"cross", [&](auto id) { return d.IsCrossBossFuBen(id); }, 378, 379, S},
      {"rebirth layer", [&](auto id) { return d.IsZhuanShengBossFuBen(id); }, 52, 60, S},
      {"rebirth temple", [&](auto id) { return d.IsZhuanShengTempleFuBen(id); }, 565, 52, S},
      {"rebirth main-task scene", [&](auto id) { return d.IsInZhuanShengBossMainTaskFuBen(id); }, 60, 52, S},
      {"rebirth main-task dungeon", [&](auto id) { return d.IsZhuanShengBossMainTaskFuBen(id); }, 85, 84, F},
      {"personal (no wing)", [&](auto id) { return d.IsPersonalBossFuBen(id); }, 31, 34, F},
      {"QunXiong with XianYu", [&](auto id) { return d.IsInQunXiongBossFuBen(id); }, 14, 6, F},
      {"free VIP", [&](auto id) { return d.IsVipFreeBossFuBen(id); }, 88, 87, F},
      {"treasure-map dig", [&](auto id) { return d.IsVipCangBaoTuBossFuBen(id); }, 86, 87, F},
      {"guild boss", [&](auto id) { return d.IsInBangHuiBossFuBen(id); }, 80, 81, F},
      {"called treasure boss", [&](auto id) { return BossData::IsInCangBaoBoss(*id); }, 831, 832, M},
      {"damage-returning boss", [&](auto id) { return BossData::IsInjuryBoss(*id); }, 711, 712, M},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.fn(c.yes)) << c.test;
    EXPECT_FALSE(c.fn(c.no)) << c.test;
    // The monster tests dereference their argument, so they must not be called without an id.
    if (c.kind == M) continue;  // monster ids: always given
    // Left out: the current scene or dungeon.
    const bool fb = c.kind == F;
    // A dungeon case puts the id in the dungeon place and uses scene 1; a scene case does the
    // reverse with dungeon 0. The id under test is thus found in one place alone.
    scene.ChangeScene(fb ? 1 : c.yes, fb ? c.yes : 0, "");
    EXPECT_TRUE(c.fn(std::nullopt)) << c.test << " (current)";
    scene.ChangeScene(fb ? 1 : c.no, fb ? c.no : 0, "");
    EXPECT_FALSE(c.fn(std::nullopt)) << c.test << " (current)";
  }
  TreasureMapCfg.reset();
  GuildBossConfig.reset();
}

}  // namespace
