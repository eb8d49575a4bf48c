// The dungeon layer's tables as they ship: every table loads, the dungeon ids run without gaps,
// the side panels' view types, the material layers, the scenes the dungeon and rebirth rows
// name, and the devserver's dungeon list written from the same rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server/boss_scene_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/guild_tables.h"
#include "config/server/npc_misc_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "config/server/treasure_map_table.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"
#include "../../../tools/devserver/dungeon_list.h"

namespace {

// The devserver's dungeon list, compiled from the file the generator writes for it.
const DevDungeon kFubenDevDungeons[] = {
#include "../../../tools/devserver/dungeon_list.inc"
};

// The scene ids are the keys of the JSON object, decimal text turned into numbers. The file is
// read and parsed on each call, so a test that checks many ids keeps the set. A missing file makes
// the parser throw, which fails the calling test.
std::set<int64_t> SceneIdsWithTables() {
  std::ifstream in(std::filesystem::path(test_paths::AssetsDir()) / "scripts/config/config_map.json");
  const nlohmann::json list = nlohmann::json::parse(in);
  std::set<int64_t> out;
  for (const auto& [id, row] : list.items()) out.insert(std::stoll(id));
  return out;
}

// Loading happens in SetUp, where ASSERT is allowed: the first table that does not load ends the
// set-up, and the test body is then not run. The tests can therefore read most of the globals
// without checking them first.
class FubenTablesTest : public TestHost {
 protected:
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    // Starts from the dungeon module list and adds the tables that the cross-checks below read as
    // well: monsters, bosses, camp war, treasure maps and temple scenes.
    std::vector<std::string_view> modules(std::begin(kFubenCfgModules), std::end(kFubenCfgModules));
    for (std::string_view m : {server_path::kFuBenConfig, server_path::kZhuanShengBossConfig, server_path::kNewWorldBossCfg,
                               server_path::kGodBeastBossConfig, server_path::kStdMonster, server_path::kCampWarConfig,
                               server_path::kTreasureMapCfg, server_path::kZhuanShengShenDianCfg})
      modules.push_back(m);
    for (std::string_view m : modules)
      ASSERT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(FubenTablesTest, DungeonIdsRunWithoutGapsAndEachHasAScene) {
  ASSERT_TRUE(FuBen);
  const auto scenes = SceneIdsWithTables();
  int32_t expect = 1;
  for (const auto& [id, row] : *FuBen) {
    // expect is compared and then advanced, so ids must come as 1, 2, 3 and so on. After the last
    // row it stands one past the highest id.
    EXPECT_EQ(id, expect++) << "a gap before " << id;
    EXPECT_TRUE(scenes.count(row.sceneID)) << "dungeon " << id << ": scene " << row.sceneID;
    EXPECT_FALSE(row.name.empty()) << id;
    EXPECT_GE(row.fbType, 0);
    EXPECT_LE(row.fbType, 6);
  }
  // Since expect ends one past the last id, 91 here means at least 90 dungeons.
  EXPECT_GE(expect, 91);
  for (int id : {4, 47, 48, 49, 50, 69, 70, 71, 72, 88}) EXPECT_NE(FuBenRowOf(id), nullptr) << id;
  EXPECT_EQ(FuBenRowOf(50)->minLevel, 60);  // the legend road's entry level
  // An id without a row gives null, the answer the other tests rely on to detect a dangling
  // dungeon id.
  EXPECT_EQ(FuBenRowOf(999), nullptr);
}

TEST_F(FubenTablesTest, ViewTypesAreOneToFiftySixWithTheirRows) {
  ASSERT_TRUE(CommonLeftViewConfig);
  const auto& t = *CommonLeftViewConfig;
  ASSERT_EQ(t.ViewType.size(), 56u);
  std::set<int32_t> numbers;
  for (const auto& [name, n] : t.ViewType) {
    numbers.insert(n);
    EXPECT_TRUE(t.ViewConfig.find(n) != t.ViewConfig.end()) << name;
  }
  // The map could give two names the same number. Fifty-six distinct numbers between 1 and 56
  // leave neither a repeat nor a gap.
  EXPECT_EQ(numbers.size(), 56u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 56);
  // Each of the 56 numbers was found in ViewConfig above, so an equal size means no row there
  // lacks a name in ViewType.
  EXPECT_EQ(t.ViewConfig.size(), 56u);
  EXPECT_EQ(t.ViewType.at("VipFreeBoss"), 21);
  EXPECT_EQ(t.ViewType.at("PreciousPlaceInfo"), 12);
  // The program's constants are the table's numbers.
  ASSERT_EQ(std::size(kViewTypeNames), 56u);
  // at() throws for a name the table lacks, so a constant without a row fails the test too.
  for (const ViewTypeName& v : kViewTypeNames) EXPECT_EQ(t.ViewType.at(std::string(v.name)), v.value) << v.name;
  for (const auto& [n, row] : t.ViewConfig) {
    EXPECT_FALSE(row.descrite.empty()) << n;
    EXPECT_LE(row.btnName.size(), 2u) << n;
  }
  ASSERT_TRUE(CommonLeftViewStatusType);
  const auto& s = *CommonLeftViewStatusType;
  // Equal values would collapse in the set; four elements mean the four states can be told apart.
  EXPECT_EQ((std::set<int32_t>{s.notOper, s.closeView, s.openView, s.flushView}).size(), 4u);
}

TEST_F(FubenTablesTest, MaterialLayersAreMaterialDungeonsOffTheTempleFloors) {
  ASSERT_TRUE(MaterialFbIdCfg && ZhuanShengBossConfig && ZhuanShengShenDianCfg);
  // The floors are collected from the shipped rows and checked once against fixed numbers, and the
  // set then serves as the reference for the dungeons and bosses below.
  std::set<int32_t> temple;
  for (const auto& f : ZhuanShengShenDianCfg->Scenes) temple.insert(f.sceneId);
  EXPECT_EQ(temple, (std::set<int32_t>{60, 52, 53, 54, 55, 56}));
  ASSERT_EQ(MaterialFbIdCfg->size(), 2u);
  for (const MaterialFbIdRow& m : *MaterialFbIdCfg) {
    ASSERT_EQ(m.fubenIds.size(), 3u) << m.fbMainId;
    // The main id is also the first layer, so it appears both as fbMainId and at the front of the
    // list.
    EXPECT_EQ(m.fubenIds.front(), m.fbMainId);
    for (int32_t id : m.fubenIds) {
      const FuBenRow* row = FuBenRowOf(id);
      ASSERT_NE(row, nullptr) << id;
      EXPECT_EQ(row->fbType, 2) << id;
      // A material dungeon must not share its scene with a temple floor, or the scene id alone
      // could not tell the two apart.
      EXPECT_EQ(temple.count(row->sceneID), 0u) << "material dungeon " << id << " on a temple floor";
    }
  }
  const auto scenes = SceneIdsWithTables();
  std::set<int32_t> boss_floors;
  for (const ZhuanShengBossRow& r : ZhuanShengBossConfig->bossList) {
    EXPECT_TRUE(scenes.count(r.sceneId)) << r.bossId;
    EXPECT_TRUE(temple.count(r.sceneId)) << r.bossId;
    boss_floors.insert(r.sceneId);
    EXPECT_TRUE(StdMonster->find(r.bossId) != StdMonster->end()) << r.bossId;
  }
  // Each boss was already found on a temple floor; equality adds the other direction, that no
  // temple floor is left without a boss.
  EXPECT_EQ(boss_floors, temple);
  for (const auto& f : ZhuanShengShenDianCfg->Scenes) EXPECT_TRUE(scenes.count(f.sceneId)) << f.sceneId;
  EXPECT_TRUE(scenes.count(ZhuanShengBossConfig->mainTaskScene));
  EXPECT_NE(FuBenRowOf(ZhuanShengBossConfig->mainTaskFuben), nullptr);
}

TEST_F(FubenTablesTest, TheGuildActivityWindowsLieWithinADay) {
  // Turns {hour, minute} into minutes since midnight, {12, 30} into 750, and answers -1 for a
  // wrong length or a value out of range. The length is tested before the elements are read.
  const auto minute_of_day = [](const std::vector<int32_t>& hm) {
    EXPECT_EQ(hm.size(), 2u);
    return hm.size() == 2 && hm[0] >= 0 && hm[0] < 24 && hm[1] >= 0 && hm[1] < 60 ? hm[0] * 60 + hm[1] : -1;
  };
  for (const auto* windows : {&GuildBossConfig->actTimeRange, &GuildBossConfig->guildPaoDian.openTime}) {
    EXPECT_FALSE(windows->empty());
    for (const GuildTimeWindow& w : *windows) {
      ASSERT_EQ(w.size(), 2u);
      const int start = minute_of_day(w[0]), end = minute_of_day(w[1]);
      EXPECT_GE(start, 0);
      // This also catches an invalid end, since -1 cannot exceed a start of 0 or more. A window
      // across midnight fails as well: 23:00 to 0:30 would be 1380 against 30.
      EXPECT_LT(start, end) << "start before end on one day";
    }
  }
  EXPECT_GT(GuildBossConfig->limitLevel, 0);
  EXPECT_GT(GuildBossConfig->guildPaoDian.interval, 0);
}

// The guild boss and the forbidden area name a monster, a scene and a dungeon that exist.
TEST_F(FubenTablesTest, TheGuildActivityRowsNameWhatExists) {
  // The forbidden area table is required here, before its global is read further down.
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kGuildForbAreaCfg)).is_loaded_mark());
  EXPECT_EQ(GuildBossConfig->actTimeRange.size(), 2u) << "a noon and an evening window";
  // front() on an empty list is undefined, so emptiness has to end the test before the next line.
  ASSERT_FALSE(GuildBossConfig->monsterIdList.empty());
  EXPECT_TRUE(StdMonster->find(GuildBossConfig->monsterIdList.front()) != StdMonster->end());
  EXPECT_TRUE(SceneIdsWithTables().count(GuildBossConfig->sceneId));
  EXPECT_NE(FuBenRowOf(GuildBossConfig->fubenId), nullptr);
  EXPECT_FALSE(GuildBossConfig->awardReview.empty());
  ASSERT_FALSE(GuildForbAreaCfg->floor.empty());
  ASSERT_FALSE(GuildForbAreaCfg->floor.front().monster.empty());
  EXPECT_TRUE(StdMonster->find(GuildForbAreaCfg->floor.front().monster.front().id) != StdMonster->end());
  EXPECT_FALSE(GuildForbAreaCfg->actTimeRange.empty());
  EXPECT_FALSE(GuildForbAreaCfg->clientShowAward.empty());
}

TEST_F(FubenTablesTest, TheOtherDungeonTablesNameRowsThatExist) {
  // Only the existence of the row is asked; the type and scene of the dungeon play no part.
  auto has_fuben = [](int32_t id) { return FuBenRowOf(id) != nullptr; };
  EXPECT_TRUE(has_fuben(TafangFubenCfg->fubenId));
  EXPECT_TRUE(has_fuben(GuardFubenCfg->FubenId));
  EXPECT_EQ(GuardFubenCfg->FubenId, 72);
  EXPECT_EQ(RideEquipFbConfig->fubenId, 71);
  EXPECT_TRUE(has_fuben(challenge_fuben_cfg->fubenId));
  EXPECT_TRUE(has_fuben(GuildBossConfig->fubenId));
  for (const auto& r : GameFubenCfg->fubenList) EXPECT_TRUE(has_fuben(r.fubenId)) << r.fubenId;
  for (const auto& r : *FubenAwardCfg) EXPECT_TRUE(has_fuben(r.fubenId)) << r.fubenId;
  for (const auto& r : TeamFubenConfig->FubenList) EXPECT_TRUE(has_fuben(r.fbid)) << r.fbid;
  for (const auto& [item, r] : TreasureMapCfg->TreasureFuben) EXPECT_TRUE(has_fuben(r.fubenId)) << item;
  // The monsters the boss and panel rows name have rows with a name.
  auto named = [](int32_t id) {
    // A monster row with an empty name counts as missing, since a panel would have nothing to show
    // for it.
    auto it = StdMonster->find(id);
    return it != StdMonster->end() && !it->second.name.empty();
  };
  for (const auto& r : NewWorldBossCfg->bossList) EXPECT_TRUE(named(r.bossId)) << r.bossId;
  for (const auto& a : GodBeastBossConfig->sceneList)
    for (int32_t b : a.bossIds) {
      EXPECT_TRUE(named(b)) << b;
      // A boss in a scene's list needs a second row of its own in bossIdCfg, besides its monster
      // row.
      EXPECT_TRUE(GodBeastBossConfig->bossIdCfg.find(b) != GodBeastBossConfig->bossIdCfg.end()) << b;
    }
  for (const auto& b : CampWarConfig->refreshBoss.bossList) EXPECT_TRUE(named(b.entityId)) << b.entityId;
  for (const auto& b : CrossExpeditionConfig->GenesisCfg.bossList) EXPECT_TRUE(named(b.monsterId)) << b.monsterId;
  for (const auto& b : GodDemonFubenCfg->bossList) EXPECT_TRUE(named(b.id)) << b.id;
  EXPECT_EQ(FreeVipBossCfg->awardLib.front().start, 1);
  EXPECT_EQ(CampWarConfig->topTenAward.size(), 10u);
}

TEST_F(FubenTablesTest, DevserverDungeonListIsTheRows) {
  // Equal sizes catch rows the list has too few or too many of; the loop then compares the fields
  // by id, so the order of the list does not matter.
  ASSERT_EQ(std::size(kFubenDevDungeons), FuBen->size());
  for (const DevDungeon& d : kFubenDevDungeons) {
    const FuBenRow* row = FuBenRowOf(d.id);
    ASSERT_NE(row, nullptr) << d.id;
    EXPECT_EQ(d.scene, row->sceneID) << d.id;
    EXPECT_EQ(d.name, row->name) << d.id;
    EXPECT_EQ(d.seconds, row->fbTime) << d.id;
    EXPECT_EQ(d.type, row->fbType) << d.id;
    // The list keeps a single kill number: the largest count among the pass conditions, or 0 for a
    // dungeon without any. Conditions of 3 and 5 would give 5.
    int32_t kills = 0;
    for (const auto& c : row->passCfg.passConds) kills = std::max(kills, c.count);
    EXPECT_EQ(d.kills, kills) << d.id;
  }
}

TEST(FubenTableRows, AFieldOfTheWrongKindFailsTheLoadNamingRowAndField) {
  FuBenTable out;
  std::string error;
  // Row 1 is well formed and row 2 has text where a number belongs, so the error has to point at
  // the second row. simdjson reads past the end of its input, which is why the text is held in a
  // padded_string.
  simdjson::padded_string json(std::string(R"({"1": {"sceneID": 4}, "2": {"sceneID": "四"}})"));
  EXPECT_FALSE(table_reader::ReadText(json, out, error));
  EXPECT_NE(error.find("2"), std::string::npos) << error;
  EXPECT_NE(error.find("sceneID"), std::string::npos) << error;
}

}  // namespace
