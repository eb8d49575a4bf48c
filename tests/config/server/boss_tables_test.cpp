// The boss tables as they ship: every table loads without an error line, the text groups of the
// boss tabs match the rows by position and id, the rebirth layers and MoHua groups have the
// sizes the layer and jump rules count on, every dungeon and monster they name exists, the area
// conditions use every key, and the devserver's boss list is the one the rows give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "config/server/treasure_map_table.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"
#include "../../../tools/devserver/boss_list.h"
#include "../../../tools/devserver/dungeon_list.h"

namespace {

// The rows come in from the devserver's own include file at compile time, so the test compares
// against that list itself and not a copy of it.
const DevDungeon kDevDungeons[] = {
#include "../../../tools/devserver/dungeon_list.inc"
};
const DevBoss kDevBosses[] = {
#include "../../../tools/devserver/boss_list.inc"
};

// Reads the language file straight from the assets folder. A missing file, broken JSON or a
// missing Boss key throws, which fails the calling test.
nlohmann::json BossTexts() {
  std::ifstream in(std::filesystem::path(test_paths::AssetsDir()) / "scripts/config/language/language.json");
  return nlohmann::json::parse(in).at("Boss");
}

// Loads every table the boss checks touch before each test. The work sits in SetUp and not in a
// constructor so that ASSERT can stop a test whose tables did not load.
class BossTablesTest : public TestHost {
 protected:
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    // The log is emptied after the registry is built, so the error lines counted below come from
    // the loads that follow.
    ClearLog();
    for (std::string_view m :
         {server_path::kWildBossConfig, server_path::kPersonBossConfig, server_path::kShanhaiBossConfig,
          server_path::kQunXiongBossConfig, server_path::kHistoryBossConfig, server_path::kTeleportSceneConfig,
          server_path::kNewWorldBossCfg, server_path::kGodBeastBossConfig, server_path::kXunBaoBossConfig,
          server_path::kCrossBossConfig, server_path::kZhuanShengBossConfig, server_path::kStdMonster,
          server_path::kFuBenConfig, server_path::kGlobalConfig, server_path::kTreasureMapCfg})
      ASSERT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
    // Each error line becomes a failure of its own with its text, so one run shows them all
    // instead of stopping at the first.
    for (const auto& line : logging::Captured())
      if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(BossTablesTest, TextGroupsMatchTheRows) {
  const nlohmann::json texts = BossTexts();
  // Names and rows are matched by position alone, so a name too many or too few would put the
  // wrong text on a group.
  EXPECT_EQ(texts.at("WildBossGroup").size(), WildBossConfig->bossList.size()) << "one name per wild group";
  std::map<int, int> kind_of;
  for (const CrossBossRow& r : CrossBossConfig->BossList) kind_of[r.bossId] = r.crossBossType;
  // Group array -> the cross-server kind of its tab.
  const std::pair<const char*, int> arrays[] = {{"YueLingBossGroup", 4}, {"ShenXiaoBossGroup", 6}, {"MoHuaBossGroup", 2},
                                                {"DaQianBossGroup", 1}, {"XianJinBossGroup", 3}};
  // MoHuaBossGroup holds a group array per level (normal, master).
  nlohmann::json mohua_groups = nlohmann::json::array();
  // The two levels are flattened into one list so that this group can go through the same loop as
  // the others, whose arrays are one level flat.
  for (const auto& level : texts.at("MoHuaBossGroup"))
    for (const auto& group : level) mohua_groups.push_back(group);
  for (const auto& [key, kind] : arrays) {
    ASSERT_TRUE(texts.contains(key)) << key;
    // The key is a plain C string, so it is turned into a std::string to compare the text and not
    // the address.
    for (const auto& group : std::string(key) == "MoHuaBossGroup" ? mohua_groups : texts.at(key))
      for (const auto& child : group.at("child")) {
        std::vector<int> ids;
        // A child may name one boss, several, or both, and all are gathered into one list. A child
        // that names none is caught by the empty check below.
        if (child.contains("bossId")) ids.push_back(child.at("bossId").get<int>());
        if (child.contains("bossIds")) {
          EXPECT_LE(child.at("bossIds").size(), 4u) << key;
          for (const auto& id : child.at("bossIds")) ids.push_back(id.get<int>());
        }
        EXPECT_FALSE(ids.empty()) << key;
        // An id that no cross-server row has gets kind 0 from the map's operator[]. No tab has
        // kind 0, so an unknown boss fails here as well as one of the wrong kind.
        for (int id : ids) EXPECT_EQ(kind_of[id], kind) << key << ": boss " << id;
      }
  }
  ASSERT_EQ(texts.at("MoHuaBossGroup").size(), 2u) << "normal and master";
  for (const auto& group : mohua_groups) {
    EXPECT_EQ(group.at("child").size(), 8u) << group.at("name");
    EXPECT_TRUE(group.contains("tab")) << group.at("name");
  }
  for (const char* key : {"TabGroup", "QunXiongCountry"}) EXPECT_EQ(texts.at(key).size(), 4u) << key;
  EXPECT_EQ(texts.at("XianYuCountry").size(), 3u);
  EXPECT_EQ(texts.at("ShenShouSkillTips").size(), 4u);
}

TEST_F(BossTablesTest, RowsKeepTheInvariantsTheRulesCountOn) {
  std::map<int32_t, int> per_layer;
  // Counts the rows of each layer, taking the scene id as the layer. Each one must come to exactly
  // four.
  for (const ZhuanShengBossRow& r : ZhuanShengBossConfig->bossList) ++per_layer[r.sceneId];
  for (const auto& [scene, n] : per_layer) EXPECT_EQ(n, 4) << "rebirth layer " << scene;

  std::set<int> kinds;
  bool unlimited = false;
  for (const CrossBossRow& r : CrossBossConfig->BossList) {
    kinds.insert(r.crossBossType);
    // A dayCount of -1 marks a boss without a daily limit. At least one row must have it, so that
    // this case occurs in the shipped data.
    unlimited |= r.dayCount == -1;
  }
  // Comparing the whole set catches a missing kind as well as an unknown seventh one.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(unlimited);
  bool seven = false;
  for (const WildBossRow& g : WildBossConfig->bossList) {
    // One group with exactly seven shown awards is enough; the others may have any number.
    seven |= g.showAwards.size() == 7;
    EXPECT_GE(g.sceneIds.size(), 2u);
    EXPECT_LE(g.sceneIds.size(), 4u);
  }
  EXPECT_GE(WildBossConfig->bossList.size(), 3u);
  EXPECT_TRUE(seven);
  int limited = 0, pointed = 0;
  for (const PersonBossRow& r : PersonBossConfig->bossList) {
    // The type is optional, and the count below reads through it. The fatal check stops the test
    // before an empty one is read.
    ASSERT_TRUE(r.personBossType);
    limited += r.limitId > 0;
    // A comparison adds 1 when true. This counts rows of type 1 that also have an entry point, and
    // exactly one must exist.
    pointed += *r.personBossType == 1 && r.enterPoint > 0;
  }
  EXPECT_EQ(limited, 1);
  EXPECT_EQ(pointed, 1);
  bool high = false;
  for (const XunBaoBossRow& r : XunBaoBossConfig->bossList) high |= r.xunBaoLimit > 1000;
  EXPECT_TRUE(high);
  std::set<int> types;
  for (const QunXiongBossRow& r : QunXiongBossConfig->bossList) types.insert(r.bossType);
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  // One entry count per boss type, 1 to 7.
  EXPECT_EQ(QunXiongBossConfig->dayEnterCount.size(), 7u);
  ASSERT_FALSE(GlobalConfig->ShenHuaBossBreakDunCfg.empty());
  ASSERT_FALSE(GlobalConfig->MonsterIdToReboundDamageBuff.empty());
  // The map is keyed by item id, so this asks that item 308 leads to a dungeon.
  EXPECT_NE(TreasureMapCfg->NormalFuben.find(308), TreasureMapCfg->NormalFuben.end());
}

TEST_F(BossTablesTest, EveryDungeonAndMonsterNamedExists) {
  // Ids are gathered in sets first, so a dungeon or monster named by many rows is checked and
  // reported once.
  std::set<int> dev_dungeons;
  for (const DevDungeon& d : kDevDungeons) dev_dungeons.insert(d.id);
  std::set<int> dungeons, monsters;
  // The comma joins two inserts into the single statement of the loop, so both run for each row.
  for (const PersonBossRow& r : PersonBossConfig->bossList) dungeons.insert(r.fubenID), monsters.insert(r.bossId);
  for (const QunXiongBossRow& r : QunXiongBossConfig->bossList) dungeons.insert(r.fubenID), monsters.insert(r.bossId);
  for (const CrossBossRow& r : CrossBossConfig->BossList) dungeons.insert(r.fubenID), monsters.insert(r.bossId);
  for (const auto& [item, row] : TreasureMapCfg->NormalFuben) dungeons.insert(row.fubenId);
  for (const ShanhaiBossRow& r : ShanhaiBossConfig->bossList) monsters.insert(r.bossId);
  for (const HistoryBossRow& r : HistoryBossConfig->bossList) monsters.insert(r.bossId);
  for (const WorldBossRow& r : NewWorldBossCfg->bossList) monsters.insert(r.bossId);
  for (const XunBaoBossRow& r : XunBaoBossConfig->bossList) monsters.insert(r.bossId);
  for (const ZhuanShengBossRow& r : ZhuanShengBossConfig->bossList) monsters.insert(r.bossId);
  for (const GodBeastSceneRow& a : GodBeastBossConfig->sceneList) monsters.insert(a.bossIds.begin(), a.bossIds.end());
  // Only the first monster of each summon entry is taken.
  for (const auto& [key, row] : TreasureMapCfg->CallBoss) monsters.insert(row.BossInfo.front().BossId);
  for (int id : dungeons) {
    // Two separate lists must know each dungeon: the devserver's and the dungeon table. An id in
    // only one of them fails with a message of its own.
    EXPECT_TRUE(dev_dungeons.count(id)) << "dungeon " << id << " is not in the devserver's list";
    EXPECT_NE(FuBenRowOf(id), nullptr) << "dungeon " << id;
  }
  for (int id : monsters) EXPECT_NE(StdMonster->find(id), StdMonster->end()) << "monster " << id;
}

TEST_F(BossTablesTest, AreaConditionsUseEveryKey) {
  std::set<std::string> used;
  for (const TeleportSceneRow& r : TeleportSceneConfig->sceneList) {
    const AreaEnterCond& c = r.enterCond;
    // Pointers to the optional fields, since only their presence matters. A key that is set to 0
    // still counts as used.
    const std::pair<const char*, const std::optional<int32_t>*> keys[] = {
        {"levelLimit", &c.levelLimit}, {"totalEquipStar", &c.totalEquipStar}, {"maxLevelLimit", &c.maxLevelLimit},
        {"officialPostLv", &c.officialPostLv}, {"vipLevel", &c.vipLevel}, {"wingLevel", &c.wingLevel},
        {"sBHSuitLv", &c.sBHSuitLv}, {"sXWSuitLv", &c.sXWSuitLv}, {"dayChargeRmb", &c.dayChargeRmb},
        {"openServerDay", &c.openServerDay}, {"tcOtherPoint", &c.tcOtherPoint}, {"tcWuPoint", &c.tcWuPoint},
        {"tcShuPoint", &c.tcShuPoint}, {"tcWeiPoint", &c.tcWeiPoint}, {"shEquipPoint", &c.shEquipPoint},
        {"ymTowerFloor", &c.ymTowerFloor}, {"zhuanShengLv", &c.zhuanShengLv}, {"freeSVip", &c.freeSVip},
        {"openday", &c.openday}};
    for (const auto& [name, value] : keys)
      if (value->has_value()) used.insert(name);
  }
  // The array above holds 19 distinct names and a set keeps each once, so 19 is reached only if
  // every condition is set in at least one area.
  EXPECT_EQ(used.size(), 19u);
}

// Rebuilds the devserver's list from the tables and compares the two in full, including the order.
// The blocks below must stay in the order of the include file, and a boss added to a table needs
// its line there too.
TEST_F(BossTablesTest, TheDevserverBossListIsTheRows) {
  std::vector<std::tuple<std::string, int, int, int, int>> expect;
  // An entry is kind, position from 1, monster, scene and dungeon, with 0 where the kind has no
  // such value.
  auto add = [&](const char* kind, int pos, int mon, int scene, int fb) { expect.emplace_back(kind, pos, mon, scene, fb); };
  for (size_t i = 0; i < NewWorldBossCfg->bossList.size(); ++i)
    add("world", i + 1, NewWorldBossCfg->bossList[i].bossId, NewWorldBossCfg->bossList[i].sceneId, 0);
  // The position is the area's and not the boss's, so all bosses of one area share it.
  for (size_t a = 0; a < GodBeastBossConfig->sceneList.size(); ++a)
    for (int b : GodBeastBossConfig->sceneList[a].bossIds) add("shenshou", a + 1, b, GodBeastBossConfig->sceneList[a].sceneId, 0);
  for (size_t i = 0; i < XunBaoBossConfig->bossList.size(); ++i)
    add("treasure", i + 1, XunBaoBossConfig->bossList[i].bossId, XunBaoBossConfig->bossList[i].bossSceneId, 0);
  for (size_t i = 0; i < CrossBossConfig->BossList.size(); ++i) {
    const CrossBossRow& r = CrossBossConfig->BossList[i];
    add("cross", i + 1, r.bossId, r.sceneId, r.fubenID);
  }
  // A wild group gives one entry per scene, all with the group's position. The monster is 0
  // because the group is listed by scene only.
  for (size_t g = 0; g < WildBossConfig->bossList.size(); ++g)
    for (int s : WildBossConfig->bossList[g].sceneIds) add("wild", g + 1, 0, s, 0);
  for (size_t i = 0; i < PersonBossConfig->bossList.size(); ++i) {
    const PersonBossRow& r = PersonBossConfig->bossList[i];
    // Both kinds share one table and one running position, so a wing boss in the third row is
    // number 3 and not number 1 of its kind.
    add(*r.personBossType == 0 ? "personal" : "wing", i + 1, r.bossId, r.bossSceneId, r.fubenID);
  }
  for (size_t g = 0; g < ShanhaiBossConfig->bossList.size(); ++g)
    for (int s : ShanhaiBossConfig->bossList[g].sceneIds) add("shanhai", g + 1, ShanhaiBossConfig->bossList[g].bossId, s, 0);
  // Here the position is the row's own index field, not its place in the table. Types 1 to 4 go
  // under one kind and 5 to 7 under the other, and the scene is 0 because these bosses are reached
  // by dungeon.
  for (const QunXiongBossRow& r : QunXiongBossConfig->bossList)
    add(r.bossType <= 4 ? "qunxiong" : "xianyu", r.index, r.bossId, 0, r.fubenID);
  for (size_t i = 0; i < HistoryBossConfig->bossList.size(); ++i)
    add("history", i + 1, HistoryBossConfig->bossList[i].bossId, HistoryBossConfig->bossList[i].sceneId, 0);
  for (size_t i = 0; i < ZhuanShengBossConfig->bossList.size(); ++i)
    add("zhuansheng", i + 1, ZhuanShengBossConfig->bossList[i].bossId, ZhuanShengBossConfig->bossList[i].sceneId, 0);
  std::vector<std::tuple<std::string, int, int, int, int>> dev;
  // Turning the kind into a std::string inside the tuple makes the comparison go by text and not
  // by pointer.
  for (const DevBoss& b : kDevBosses) dev.emplace_back(b.kind, b.position, b.monster, b.scene, b.dungeon);
  EXPECT_EQ(dev, expect);
}

}  // namespace
