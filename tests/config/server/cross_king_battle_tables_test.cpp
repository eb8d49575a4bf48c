// The arena's tables as they ship, with the rules the arena relies on: rank bands that run
// forward, a count-down shorter than the fight, the battlefield scene of the expedition table and
// the creator battle's two reward lists, and the tournament's match window inside one day.
#include <gtest/gtest.h>

#include "config/server/cross_king_battle_tables.h"
#include "config/server/cross_totem_table.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/military_tables.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/martial_convention_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace {

// Checks the shipped arena, expedition, siege, totem, demon-boss, military and wheel tables for
// fixed values and for the relations between them. Two fixtures each load their own set of modules
// into global tables, and each destructor clears what its constructor loaded, DemonBossConfig
// being in both sets. The second fixture also reads the item file into a map, so that ids named in
// the tables can be looked up. Tests use ASSERT before they dereference or index, and EXPECT where
// later checks can go on.
class CrossKingBattleTablesTest : public TestHost {
 protected:
  CrossKingBattleTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kCross1v1Cfg, server_path::kCross3v3Config, server_path::kCross1V1EliminateConfig, server_path::kGlobalConfig,
                               server_path::kCrossExpeditionConfig, server_path::kDemonBossConfig,
                               server_path::kCrossGuildHcWarConfig, server_path::kCrossTotemConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~CrossKingBattleTablesTest() override {
    Cross1v1Cfg.reset();
    Cross3v3Config.reset();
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
  // Strictly rising, so two areas may not share a minimum capacity.
  for (size_t i = 1; i < t.battleList.size(); ++i) EXPECT_GT(t.battleList[i].minCapacity, t.battleList[i - 1].minCapacity);
  EXPECT_GE(t.openMatchTime.size(), 5u);
  ASSERT_EQ(t.rankPostReward.size(), t.battleList.size()) << "reward rows for every area";
  bool past_32 = false;
  for (const auto& area : t.rankPostReward)
    for (const Cross1v1RankPostRow& r : area) {
      EXPECT_LE(r.minPost, r.maxPost);
      EXPECT_FALSE(r.award.empty());
      // Collects over all areas, since a single band reaching past 32 is enough for the check
      // after the loop.
      past_32 = past_32 || r.maxPost > 32;
    }
  EXPECT_TRUE(past_32) << "one area's bands reach past the ranking's 32 places";
  EXPECT_EQ(t.CountDownTime, 10);
  ASSERT_TRUE(GlobalConfig);
  // The two numbers come from different tables, so a change to either one can break this rule: the
  // fight has to last longer than 10.
  EXPECT_LT(t.CountDownTime, GlobalConfig->Cross1v1ContiueTime);
  EXPECT_GT(GlobalConfig->Cross3v3ContiueTime, 0);
  // The three-versus-three fight: a circle and a level, wins that rise, a queue limit.
  ASSERT_TRUE(Cross3v3Config);
  EXPECT_EQ(Cross3v3Config->openLevel.size(), 2u);
  // The day and week lists obey the same rules: neither is empty, each row has awards, and the
  // counts rise strictly, so no two rows share a threshold.
  for (const auto* rows : {&Cross3v3Config->dayWinAward, &Cross3v3Config->weekWinAward}) {
    ASSERT_FALSE(rows->empty());
    for (size_t i = 0; i < rows->size(); ++i) {
      EXPECT_FALSE((*rows)[i].awards.empty());
      if (i > 0) EXPECT_GT((*rows)[i].count, (*rows)[i - 1].count);
    }
  }
  EXPECT_GT(Cross3v3Config->maxMatchTime, 0);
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
  // Hour and minute are joined into minutes of the day before comparing; 19:30 would become 1170.
  // Comparing the hours alone would reject a window that opens and closes within one hour.
  EXPECT_LT(e.openTime[0] * 60 + e.openTime[1], e.closeTime[0] * 60 + e.closeTime[1]);
  // Together with the line above this keeps the window from running over midnight.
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
  // Refresh times are compared in seconds while actLastTime is in minutes, hence the factor 60.
  // With the second refresh at 1200 the activity has to last longer than 20 minutes.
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
  // The ids must have a scene file on disk, for example scene_498.json for huangGongId; a new id
  // in either table needs its file as well.
  for (int scene : {war.huangGongId, war.brakmoorId, totem.sceneId})
    EXPECT_TRUE(std::filesystem::exists(std::string(test_paths::AssetsDir()) + "/scripts/config/scenes/scene_" + std::to_string(scene) + ".json"))
        << scene;
  ASSERT_TRUE(DemonBossConfig);
  EXPECT_EQ(DemonBossConfig->activeAwards.size(), 3u) << "one list per activity type";
  EXPECT_EQ(DemonBossConfig->opentime.size(), 3u);
  EXPECT_FALSE(DemonBossConfig->bossList.empty());
}

// The demon-boss instance's layers and inspires, and the military track's tables with the items
// they name.
class MilitaryTablesTest : public TestHost {
 protected:
  MilitaryTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kDemonBossConfig, server_path::kCrossMilitaryConfig, server_path::kJungLingEquipCfg,
                               server_path::kDecomposeItemConfig, server_path::kBattleTurntableConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
    // The item file is read directly as JSON rather than through the registry, so StdItems is not
    // among the globals to reset here.
    std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
    const nlohmann::json items = nlohmann::json::parse(in);
    // The JSON keys are item ids written as text. A row without a type gets -1, which keeps it
    // known but matches none of the types tested below.
    for (const auto& [id, row] : items.items()) item_types_[std::stoi(id)] = row.value("type", -1);
  }
  ~MilitaryTablesTest() override {
    DemonBossConfig.reset();
    CrossMilitaryConfig.reset();
    JungLingEquipCfg.reset();
    DecomposeItemConfig.reset();
    BattleTurntableConfig.reset();
  }
  // Uses count so that a lookup adds nothing to the map. Indexing item_types_ with a missing id
  // inserts it with type 0, and Known would then answer true, so ask Known first where both are
  // needed.
  bool Known(int id) const { return item_types_.count(id) != 0; }
  std::unique_ptr<ModuleRegistry> registry_;
  std::map<int, int> item_types_;
};

TEST_F(MilitaryTablesTest, TheDemonBossLayersAndInspires) {
  ASSERT_TRUE(DemonBossConfig);
  const DemonBossTable& t = *DemonBossConfig;
  ASSERT_EQ(t.bossList.size(), 4u);
  // The four layers use scenes 410 to 413 in list order.
  for (size_t i = 0; i < t.bossList.size(); ++i) EXPECT_EQ(t.bossList[i].sceneId, 410 + static_cast<int>(i));
  EXPECT_EQ(t.zsInspire.size(), 5u);
  EXPECT_EQ(t.ybInspire.size(), 3u);
  for (const auto* rows : {&t.zsInspire, &t.ybInspire})
    for (const DemonBossInspireRow& r : *rows) EXPECT_GT(r.needCount, 0);
  ASSERT_FALSE(t.serverConsignAwards.empty());
  for (const auto& group : t.serverConsignAwards)
    for (const DemonBossConsignRow& r : group) EXPECT_FALSE(r.awards.empty());
}

TEST_F(MilitaryTablesTest, TheMilitaryTablesCoverEverySlotAndNameKnownItems) {
  ASSERT_TRUE(CrossMilitaryConfig);
  const CrossMilitaryTable& m = *CrossMilitaryConfig;
  EXPECT_EQ(m.LimitLevel, 5);
  ASSERT_EQ(m.MilitaryEqLvCfg.size(), 3u);
  for (const auto& levels : m.MilitaryEqLvCfg) {
    ASSERT_EQ(levels.size(), 5u);
    // A missing id reads as type 0 here and so fails the comparison with 79 like an item of a
    // wrong type.
    for (const auto& ids : levels)
      for (int id : ids) EXPECT_EQ(item_types_[id], 79) << "a military piece " << id;
  }
  ASSERT_EQ(m.LevelUpCfg.size(), 3u);
  // The table nests as three lists of ten slots, each with five levels, and each level holds a
  // list of alternative rows to check.
  for (const auto& slots : m.LevelUpCfg) {
    ASSERT_EQ(slots.size(), 10u);
    for (const auto& levels : slots) {
      ASSERT_EQ(levels.size(), 5u) << "levels 1 to 5";
      for (const MilitaryLevelUpRow& r : levels) {
        ASSERT_TRUE(r.award);
        EXPECT_TRUE(Known(r.award->id)) << r.award->id;
        ASSERT_FALSE(r.consume.empty());
        for (const MilitaryMaterial& c : r.consume) EXPECT_TRUE(Known(c.id)) << c.id;
      }
    }
  }
  // Guards the two-material case: at least one row in the very first slot and level list has to
  // ask for exactly two.
  EXPECT_TRUE(std::any_of(m.LevelUpCfg[0][0].begin(), m.LevelUpCfg[0][0].end(), [](const auto& r) { return r.consume.size() == 2; }));
  const MilitaryStrongTable& strong = m.MilitaryStrong;
  ASSERT_EQ(strong.Strongconsumes.size(), 10u);
  ASSERT_EQ(strong.StrongAttrCfg.size(), 10u);
  for (size_t s = 0; s < 10; ++s) {
    // Stops the test on a wrong size because the loop below indexes these 30 rows; StrongAttrCfg
    // is only measured, so an EXPECT is enough for it.
    ASSERT_EQ(strong.Strongconsumes[s].size(), 30u) << "a cost row per level up to the top";
    EXPECT_EQ(strong.StrongAttrCfg[s].size(), 30u);
    for (size_t lv = 0; lv < 30; ++lv) {
      const MilitaryStrongConsumeRow& r = strong.Strongconsumes[s][lv];
      // Both sides are booleans and must agree. With LimitLevel 5, lv 3 is level 4 and must have
      // no protection cost, while lv 4 is level 5 and must have one, as must the levels after it.
      EXPECT_EQ(r.proconsume.empty(), static_cast<int>(lv) + 1 < m.LimitLevel) << "protection from the limit level on";
      for (const MilitaryMaterial& c : r.consumes) EXPECT_TRUE(Known(c.id)) << c.id;
      for (const MilitaryMaterial& c : r.proconsume) EXPECT_TRUE(Known(c.id)) << c.id;
    }
  }
  EXPECT_FALSE(strong.StrongSuitAttr.empty());
  EXPECT_EQ(m.JinJieEffectId.size(), 5u);
  std::set<int> layouts;
  for (const MilitaryShopRow& r : m.ShopitemList) {
    layouts.insert(r.LayOut);
    for (const AwardEntry& a : r.awards) EXPECT_TRUE(Known(a.id)) << a.id;
    for (const ConsumeEntry& c : r.consumes) EXPECT_TRUE(Known(c.id)) << c.id;
  }
  // Equality of the sets says two things: both grades occur, and no other value does. The else
  // branch below relies on that when it treats every row outside grade 1 as grade 2.
  EXPECT_EQ(layouts, (std::set<int>{1, 2}));
  // Every row can be bought; some a tap at a time (10 or fewer), some through the number pad.
  for (const MilitaryShopRow& r : m.ShopitemList) {
    EXPECT_GT(r.maxCount, 0) << r.posIdx;
    ASSERT_FALSE(r.consumes.empty()) << r.posIdx;
    // Grade 1 is paid in service points, grade 2 in the supplies; grade 2 offers each profession
    // its award, in profession order.
    if (r.LayOut == 1) {
      EXPECT_EQ(r.consumes.front().id, 7539) << r.posIdx;
      EXPECT_EQ(r.awards.size(), 1u) << r.posIdx;
    } else {
      // Any of the three supplies, 7660 to 7662, may be the price; only the first consume entry is
      // looked at.
      EXPECT_TRUE(r.consumes.front().id >= 7660 && r.consumes.front().id <= 7662) << r.posIdx;
      ASSERT_EQ(r.awards.size(), 3u) << r.posIdx;
      // Position and profession are tied: awards[0] is for job 1, awards[2] for job 3.
      for (size_t p = 0; p < 3; ++p) EXPECT_EQ(r.awards[p].job, static_cast<int32_t>(p) + 1) << r.posIdx;
    }
  }
  EXPECT_TRUE(std::any_of(m.ShopitemList.begin(), m.ShopitemList.end(), [](const auto& r) { return r.maxCount <= 10; }));
  EXPECT_TRUE(std::any_of(m.ShopitemList.begin(), m.ShopitemList.end(), [](const auto& r) { return r.maxCount > 10; }));
  for (int id : {7539, 7660, 7661, 7662, 7664}) EXPECT_TRUE(Known(id)) << id;

  ASSERT_TRUE(JungLingEquipCfg);
  const JungLingEquipTable& j = *JungLingEquipCfg;
  ASSERT_EQ(j.ItemIDList.size(), 4u);
  for (int id : j.ItemIDList) EXPECT_EQ(item_types_[id], 135) << id;
  ASSERT_EQ(j.Consume.size(), 4u);
  ASSERT_EQ(j.AttrCfg.size(), 4u);
  // Gathers the different material counts found across all rows, so the comparison after the loop
  // fails both when one of 1, 2 and 3 is missing and when another count turns up.
  std::set<size_t> kinds;
  for (const auto& levels : j.Consume)
    for (const JunLingConsumeRow& r : levels) {
      kinds.insert(r.consume.size());
      for (const MilitaryMaterial& c : r.consume) EXPECT_TRUE(Known(c.id)) << c.id;
    }
  EXPECT_EQ(kinds, (std::set<size_t>{1, 2, 3})) << "rows of one, two and three materials";
  EXPECT_FALSE(j.SuitAttrCfg.empty());
  EXPECT_EQ(j.EffIDList.size(), 4u);

  ASSERT_TRUE(DecomposeItemConfig);
  size_t military_rows = 0;
  for (const auto& [id, awards] : DecomposeItemConfig->MilitatyDecomposeCfg) {
    EXPECT_TRUE(Known(id)) << id;
    // Item 2479 stays out of both the count and the profession check. Known ran just before, so
    // indexing the map cannot hide an unknown id.
    if (item_types_[id] == 79 && id != 2479) {
      ++military_rows;
      ASSERT_FALSE(awards.empty());
      // Looks at the first award only; it must name a job.
      EXPECT_TRUE(awards.front().job.has_value()) << id;
    }
  }
  EXPECT_EQ(military_rows, 120u) << "every military piece";
}

// The points wheel: each profession sees eight rewards of library 1 (one for the wheel's every
// position), seven tasks and four gifts with rising thresholds, every award an item or a kind
// with a display item.
TEST_F(MilitaryTablesTest, TheWheelShowsEightRewardsToEveryProfession) {
  ASSERT_TRUE(BattleTurntableConfig);
  const BattleTurntableTable& t = *BattleTurntableConfig;
  EXPECT_GT(t.maxCnt, 0);
  EXPECT_GT(t.onceMilitaryVal, 0);
  ASSERT_FALSE(t.personal.lib.empty());
  for (int job = 1; job <= 3; ++job) {
    size_t seen = 0;
    for (const TurntableLibRow& r : t.personal.lib.front()) {
      // A row with no job or with job 0 counts for every profession, a row with job 2 only when
      // job is 2. The comparison's result is added as 0 or 1, so seen ends as the number of rows
      // that profession gets.
      seen += !r.job || *r.job == 0 || *r.job == job;
      // Only type 0 rows need their id in the item file; a row of another type passes whatever its
      // id.
      EXPECT_TRUE(r.type != 0 || Known(r.id)) << r.id;
    }
    EXPECT_EQ(seen, 8u) << "profession " << job;
  }
  ASSERT_EQ(t.questTarget.size(), 7u);
  for (const TurntableQuestRow& q : t.questTarget) {
    EXPECT_GT(q.questVal, 0);
    ASSERT_FALSE(q.awards.empty());
    EXPECT_TRUE(q.awards.front().type != 0 || Known(q.awards.front().id)) << q.awards.front().id;
  }
  ASSERT_EQ(t.drawAwards.size(), 4u);
  for (size_t k = 0; k < t.drawAwards.size(); ++k) {
    ASSERT_FALSE(t.drawAwards[k].awards.empty());
    EXPECT_TRUE(Known(t.drawAwards[k].awards.front().id));
    // Equal thresholds fail as well, so each gift needs more draws than the one before.
    if (k > 0) EXPECT_GT(t.drawAwards[k].count, t.drawAwards[k - 1].count);
  }
}

}  // namespace
