// The artifact and treasure tables as they ship, and the artifact window's reads of them.
#include <gtest/gtest.h>

#include "config/server/artifact_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the shipped artifact and treasure tables and checks both their rows and the functions the
// window uses on them. The artifact functions are handed rows, player values and a bit mask of
// active artifacts, so a test can try any state without a running game. Treasures take one step
// more: BuildFabaoMap turns the flat keys of each page into page, treasure and level, and
// FabaoShow and FabaoRemind then work on that map. Both look at the row after the current level to
// tell what the next step costs.
class ArtifactTablesTest : public TestHost {
 protected:
  ArtifactTablesTest() : registry_(ShippedServerRegistry()) {
    // ASSERT macros cannot be used in a constructor, so a failed load is recorded here and the
    // test body still runs.
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kArtifactConfig)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kThreeCountriesFabaoCfg)).is_loaded_mark());
  }
  ~ArtifactTablesTest() override {
    ArtifactConfig.reset();
    ThreeCountriesFabaoCfg.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(ArtifactTablesTest, ShippedArtifacts) {
  ASSERT_TRUE(ArtifactConfig);
  const ArtifactTable& t = *ArtifactConfig;
  EXPECT_EQ(t.openLevel, 32);
  EXPECT_EQ(t.reliveBuff, 368);
  EXPECT_EQ(t.reliveCdBuff, 369);
  EXPECT_EQ(t.reliveBuffTip, "{wordcolor;00ff00;(已激活)}\n复活已激活，复活血量:20%");
  EXPECT_EQ(t.reliveBuffCdTip, "{wordcolor;ff0000;(冷却中)}\n复活已激活，复活血量:20%");
  EXPECT_EQ(t.activable, "可激活");
  ASSERT_EQ(t.artifact.size(), 7u);
  const int32_t vip[] = {1, 2, 4, 5, 7, 8, 10};
  const int32_t res[] = {720, 721, 724, 722, 723, 725, 726};
  const int32_t hurt[] = {10, 10, 10, 5, 5, 50, 12};
  for (size_t i = 0; i < 7; ++i) {
    const ArtifactRow& a = t.artifact[i];
    SCOPED_TRACE(i + 1);
    // The index field counts from 1, so the row at position 0 carries 1.
    EXPECT_EQ(a.index, static_cast<int32_t>(i + 1));
    // The level in the text must agree with the condition: the third row says vip4 and its
    // condition value is 4.
    EXPECT_EQ(a.limitTip, "vip" + std::to_string(vip[i]) + "激活");
    EXPECT_EQ(a.resId, res[i]);
    EXPECT_EQ(a.hurtNum, hurt[i]);
    EXPECT_EQ(a.needYb, 0);
    ASSERT_EQ(a.condition.size(), 1u);
    EXPECT_EQ(a.condition[0].type, kArtifactCondVip);
    EXPECT_EQ(a.condition[0].value, vip[i]);
    // rfind with position 0 tests for a prefix: the tip must open with the activation word and the
    // artifact's name.
    EXPECT_EQ(a.skillTip.rfind("激活" + a.name, 0), 0u) << a.skillTip;
    EXPECT_NE(a.skillTip.find("{wordcolor;00ff00;"), std::string::npos);
    ASSERT_EQ(a.attr.size(), 5u);
    // The first artifact is the only one without a skill.
    EXPECT_EQ(a.skill.empty(), i == 0);
    EXPECT_EQ(a.awards.has_value(), i == 0) << "only the first has the online award";
    EXPECT_EQ(a.isRelive.value_or(false), i == 4) << "only the fifth revives";
  }
  const ArtifactRow& first = t.artifact[0];
  EXPECT_EQ(first.name, "恍惚之境");
  EXPECT_EQ(first.intervalTime, 300);
  EXPECT_EQ(first.getAwardCount, 100);
  EXPECT_EQ(first.awards->type, 4);
  EXPECT_EQ(first.awards->count, 68888);
  // The text repeats the award count, so the two have to change together.
  EXPECT_EQ(first.onlineDes, "领取68888元宝");
  EXPECT_EQ(t.artifact[6].skill[0].type, 51);
  EXPECT_EQ(t.artifact[6].skill[0].value, -24);
  EXPECT_EQ(t.artifact[6].attr[0].value, 14000);
}

TEST_F(ArtifactTablesTest, ActivationPowerClaimsAndReminders) {
  const ArtifactTable& t = *ArtifactConfig;
  // VIP alone opens them; gold and login days never do with these rows.
  struct Case {
    ArtifactPlayer player;
    int activatable;
  } cases[] = {{{0, 999, 1000000000}, 0}, {{1, 0, 0}, 1}, {{4, 0, 0}, 3}, {{10, 0, 0}, 7}, {{7, 0, 0}, 5}};
  // Player values are VIP, login days and gold. VIP 4 meets the rows asking 1, 2 and 4, so three
  // open; VIP 7 meets five. The first case has a billion gold and opens none, so a needYb of 0
  // means not for sale, not free.
  for (const Case& c : cases) {
    int n = 0;
    for (const ArtifactRow& a : t.artifact) n += CanActivateArtifact(a, c.player);
    EXPECT_EQ(n, c.activatable) << "vip " << c.player.vip;
  }
  ArtifactRow custom = t.artifact[0];
  custom.condition = {{kArtifactCondLoginDays, 3}};
  custom.needYb = 500;
  EXPECT_TRUE(CanActivateArtifact(custom, {0, 3, 0}));
  // One day and one gold short. The cases around it show that either the condition or the gold is
  // enough by itself.
  EXPECT_FALSE(CanActivateArtifact(custom, {0, 2, 499}));
  EXPECT_TRUE(CanActivateArtifact(custom, {0, 0, 500}));

  // Artifact n is bit n - 1, so 0b101 stands for artifacts 1 and 3.
  EXPECT_TRUE(IsArtifactActive(0b101, 1));
  EXPECT_FALSE(IsArtifactActive(0b101, 2));
  EXPECT_TRUE(IsArtifactActive(0b101, 3));
  // Numbers outside 1 to 32 have no bit in the mask and count as inactive even when all bits are
  // set.
  EXPECT_FALSE(IsArtifactActive(~0u, 0));
  EXPECT_FALSE(IsArtifactActive(~0u, 33));

  // 7000 × 0.5 + 320 × 1.25 + 700 × 0.1 + ... rounded down.
  auto weight = [](int32_t kind) { return kind == 5 ? 0.5 : kind == 9 ? 1.25 : kind == 11 ? 0.1 : 0.0; };
  // 7000 × 0.5 is 3500, 320 × 1.25 is 400 and 700 × 0.1 is 70; the other two attributes weigh 0.
  EXPECT_EQ(ArtifactFightPower(t.artifact[0], weight), 3500 + 400 + 70);
  // The sum is rounded once at the end: 8545 × 0.333 is 2845.485, giving 2845. Rounding each
  // attribute by itself would come out lower.
  EXPECT_EQ(ArtifactFightPower(t.artifact[0], [](int32_t) { return 0.333; }),
            static_cast<int64_t>((7000 + 320 + 700 + 175 + 350) * 0.333));

  EXPECT_EQ(ArtifactOnlineClaimsLeft(t.artifact[0], 0), 100);
  EXPECT_EQ(ArtifactOnlineClaimsLeft(t.artifact[0], 99), 1);
  EXPECT_EQ(ArtifactOnlineClaimsLeft(t.artifact[0], 120), 0) << "never below 0";
  EXPECT_EQ(ArtifactOnlineClaimsLeft(t.artifact[1], 0), 0) << "no award count: none";

  EXPECT_EQ(ArtifactRemindCount(t, 0, {4, 0, 0}, false), 3);
  // VIP 4 could open three, two of them are already active, and the true flag adds one: 1 + 1 = 2.
  EXPECT_EQ(ArtifactRemindCount(t, 0b011, {4, 0, 0}, true), 2);
  EXPECT_EQ(ArtifactRemindCount(t, 0b1111111, {10, 0, 0}, false), 0);
}

TEST_F(ArtifactTablesTest, ShippedTreasurePagesAndLevels) {
  ASSERT_TRUE(ThreeCountriesFabaoCfg);
  const ThreeCountriesFabaoTable& t = *ThreeCountriesFabaoCfg;
  EXPECT_EQ(t.openLevel, 100);
  EXPECT_EQ(t.indexToFb, (std::vector<std::string>{"fabaoCfg1", "fabaoCfg2", "fabaoCfg3", "fabaoCfg4"}));
  for (const std::string& name : t.indexToFb) {
    const FabaoLevelTable* page = t.PageTable(name);
    ASSERT_TRUE(page && !page->empty()) << name;
    for (const auto& [key, row] : *page) {
      EXPECT_EQ(row.index, key);
      // Exactly one of the two is set: a level is reached either by a score or by spending items.
      EXPECT_NE(row.value.has_value(), row.consume.has_value()) << name << " " << key;
    }
  }
  const FabaoLevelRow& l1 = t.fabaoCfg1.at(FabaoKey(1, 1));
  EXPECT_EQ(l1.value, 15000);
  EXPECT_FALSE(l1.consume);
  const int32_t base[] = {286000, 12100, 24200, 5500, 11100};
  for (int level = 2; level <= 8; ++level) {
    const FabaoLevelRow& r = t.fabaoCfg1.at(FabaoKey(1, level));
    ASSERT_TRUE(r.consume);
    ASSERT_EQ(r.consume->size(), 1u);
    EXPECT_EQ((*r.consume)[0].id, 180);
    EXPECT_EQ((*r.consume)[0].count, 1);
    EXPECT_FALSE(r.value);
    // Attributes grow in a straight line with the level: 286000 × 8 is the 2288000 checked below
    // under key 10008.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(r.attr[k].value, base[k] * level) << level;
  }
  EXPECT_EQ(t.fabaoCfg1.at(10008).attr[0].value, 2288000);
  EXPECT_EQ(l1.sceneId, (std::vector<int32_t>{487, 488, 489, 490}));
}

TEST_F(ArtifactTablesTest, TreasureWindowAndReminder) {
  FabaoMap map = BuildFabaoMap(*ThreeCountriesFabaoCfg);
  ASSERT_EQ(map.size(), 4u);
  ASSERT_TRUE(map[1].count(1));
  EXPECT_EQ(map[1][1].size(), 8u) << "key 10001 is treasure 1, level 1";
  EXPECT_EQ(map[1][1][1].index, 10001);

  // The count is captured by value, so the returned function stays valid after bag returns. Items
  // other than 180 count as 0.
  auto bag = [](int64_t n) { return [n](int32_t id) -> int64_t { return id == 180 ? n : 0; }; };
  auto zero = FabaoShow(map, 1, 1, 0, bag(0));
  ASSERT_TRUE(zero);
  ASSERT_EQ(zero->attr.size(), 5u);
  // Level 0 has no row of its own; it shows the attribute kinds of level 1 with zero values.
  for (const AttrEntry& e : zero->attr) EXPECT_EQ(e.value, 0);
  EXPECT_EQ(zero->attr[0].type, 5);
  EXPECT_EQ(zero->next_attr[0].value, 286000);
  EXPECT_EQ(zero->need_score, 15000) << "level 1 asks for a score, no item";
  EXPECT_EQ(zero->cost_item_id, 0);

  auto one = FabaoShow(map, 1, 1, 1, bag(0));
  ASSERT_TRUE(one);
  // The cost comes from the row of level 2, the one being bought, so the score of level 1 no
  // longer shows.
  EXPECT_EQ(one->cost_item_id, 180);
  EXPECT_EQ(one->cost_count, 1);
  EXPECT_FALSE(one->cost_enough);
  EXPECT_FALSE(one->need_score);
  EXPECT_TRUE(FabaoShow(map, 1, 1, 1, bag(1))->cost_enough);

  auto top = FabaoShow(map, 1, 1, 8, bag(5));
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->has_next) << "no next row: the top level";
  EXPECT_TRUE(top->next_attr.empty());
  EXPECT_EQ(top->cost_item_id, 0);
  // An unknown treasure and an unknown page both give no view at all, unlike the top level, which
  // still has one.
  EXPECT_FALSE(FabaoShow(map, 1, 99, 0, bag(5)));
  EXPECT_FALSE(FabaoShow(map, 9, 1, 1, bag(5)));

  struct Case {
    int32_t level;
    int64_t bag, score;
    bool remind;
  } cases[] = {{0, 0, 15000, true}, {0, 0, 14999, false}, {1, 1, 0, true},
               {1, 0, 1000000, false}, {8, 99, 1000000, false}};
  // A score of exactly 15000 is enough for level 1. From level 1 on only the item counts, whatever
  // the score, and at level 8 nothing is left to remind of.
  for (const Case& c : cases)
    EXPECT_EQ(FabaoRemind(map, 1, 1, c.level, bag(c.bag), c.score), c.remind) << c.level << " " << c.bag;
}

TEST_F(ArtifactTablesTest, APageNamedWithoutATableHasNoTreasures) {
  auto t = RowsFromJson<ThreeCountriesFabaoTable>(
      R"({"indexToFb": ["fabaoCfg2", "fabaoCfg9"], "fabaoCfg2": {"20003": {"index": 20003, "attr": []}}})");
  FabaoMap map = BuildFabaoMap(t);
  // fabaoCfg9 names no table and is left out, not added as an empty page.
  ASSERT_EQ(map.size(), 1u);
  EXPECT_TRUE(map[1][2].count(3)) << "the first page in indexToFb order; key 20003 is treasure 2, level 3";
}

}  // namespace
