// The ghost equipment tables as they ship (levels, wash kinds and ranges, beast souls, market and
// recycling) with their invariants, and their lookups on rows that are there and rows that are not.
#include <gtest/gtest.h>

#include <set>

#include "config/server/ghost_equip_tables.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the three ghost tables and the item table, which the cost and award checks use to look up
// ids. The destructor empties all four globals for the next test.
class GhostEquipTablesTest : public TestHost {
 protected:
  GhostEquipTablesTest() : registry_(ShippedServerRegistry()) {
    // The item tables are registered separately from the server tables, and this has to happen
    // before StdItems is required below.
    RegisterItemTables(*registry_);
    for (std::string_view m : {server_path::kGodDemonConfig, server_path::kGodDemonWashConfig,
                               server_path::kMonsterSoulSysConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
    EXPECT_TRUE(registry_->Require(std::string(table_path::kStdItems)));
  }
  ~GhostEquipTablesTest() override {
    godDemonConfig.reset();
    godDemonWashConfig.reset();
    MonsterSoulSysConfig.reset();
    StdItems.reset();
  }
  // Answers false when the item table is not loaded, instead of dereferencing an empty holder.
  static bool Resolves(int32_t id) { return StdItems && StdItems->count(id) == 1; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(GhostEquipTablesTest, TheShippedTablesKeepTheirInvariants) {
  ASSERT_TRUE(godDemonConfig && godDemonWashConfig && MonsterSoulSysConfig && StdItems);
  // Eight groups of ten levels, attributes for every level.
  ASSERT_EQ(godDemonConfig->godDemonBasicInfo.size(), 8u);
  for (const GodDemonBasicRow& g : godDemonConfig->godDemonBasicInfo) {
    EXPECT_EQ(g.upgradeConsumes.size(), 10u);
    // Costs and attributes are parallel lists by level; a shorter one would leave a level without
    // its partner row.
    EXPECT_EQ(g.BasicAttr.size(), g.upgradeConsumes.size());
  }
  // Three wash kinds whose infuse and wash costs differ in count; every cost item is an item.
  ASSERT_EQ(godDemonWashConfig->washCfg.size(), 3u);
  for (int kind = 1; kind <= 3; ++kind) {
    const ConsumeEntry* infuse = GhostInfuseCost(*godDemonWashConfig, kind);
    const ConsumeEntry* wash = GhostWashCost(*godDemonWashConfig, kind);
    ASSERT_TRUE(infuse && wash) << kind;
    // Differing counts let a mix-up of the two lookups show, which equal costs would hide.
    EXPECT_NE(infuse->count, wash->count) << kind;
    EXPECT_TRUE(Resolves(infuse->id) && Resolves(wash->id)) << kind;
  }
  ASSERT_EQ(godDemonWashConfig->prefixLib.size(), 4u);
  // The first index has four lists, each with eight positions. A range may be a single value, but
  // its lower end never exceeds its upper end.
  for (const auto& by_pos : godDemonWashConfig->prefixLib) {
    EXPECT_EQ(by_pos.size(), 8u);
    for (const auto& rows : by_pos)
      for (const GodDemonPrefixRow& r : rows) EXPECT_LE(r.min, r.max) << r.attrType;
  }
  // Seven souls; a prerequisite names a soul of the list; every soul cost resolves.
  const MonsterSoulSysTable& s = *MonsterSoulSysConfig;
  ASSERT_EQ(s.UpgradeList.size(), 7u);
  for (const MonsterSoulUpgradeRow& soul : s.UpgradeList) {
    // 0 stands for no prerequisite; 1 to 7 is the number of another soul in the list, counted from
    // 1.
    EXPECT_TRUE(soul.needMonType == 0 || (soul.needMonType >= 1 && soul.needMonType <= 7)) << soul.needMonType;
    for (const MonsterSoulLevelRow& lv : soul.levelAttrs)
      for (const ConsumeEntry& c : lv.consumes) EXPECT_TRUE(Resolves(c.id)) << c.id;
  }
  // Index 2 is the third soul: it needs soul 2 at level 2.
  EXPECT_EQ(s.UpgradeList[2].needMonType, 2);
  EXPECT_EQ(s.UpgradeList[2].needMonLevel, 2);
  ASSERT_EQ(s.ItemMarket.size(), 4u);
  std::set<int32_t> limits;
  for (const MonsterSoulMarketRow& m : s.ItemMarket) {
    limits.insert(m.limit);
    for (const ConsumeEntry& c : m.award) EXPECT_TRUE(Resolves(c.id)) << c.id;
  }
  // The market must contain both a row limited to 3 and a row with limit 0.
  EXPECT_TRUE(limits.count(3) && limits.count(0));
  // Eight levels by eight item types: each of the 64 pairs must have a recycling row.
  for (int level = 1; level <= 8; ++level)
    for (int type = 68; type <= 75; ++type) EXPECT_NE(BeastSoulRecycleRow(s, level, type), nullptr) << level << " " << type;
}

TEST_F(GhostEquipTablesTest, LookupsAnswerNothingForMissingRows) {
  ASSERT_TRUE(godDemonConfig && godDemonWashConfig && MonsterSoulSysConfig);
  struct Case {
    const char* name;
    int32_t group, level;
    int32_t next_exp;
    size_t current, next;
    bool current_zero;
  };
  // next_exp is the need of the following level and 0 where there is none. Level 0 borrows the
  // types of level 1 with values of 0, the top level 10 has four current attributes and no next
  // ones, and group 9 lies past the eight groups.
  const Case cases[] = {
      {"level 0: the next level's types at 0", 1, 0, 100, 4, 4, true},
      {"a middle level", 2, 5, 1200, 4, 4, false},
      {"the top: no next level", 3, 10, 0, 4, 0, false},
      {"a group without a row", 9, 1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    GhostLevelView v = GhostLevelOf(*godDemonConfig, c.group, c.level);
    EXPECT_EQ(v.next_exp, c.next_exp) << c.name;
    EXPECT_EQ(v.current.size(), c.current) << c.name;
    EXPECT_EQ(v.next.size(), c.next) << c.name;
    if (c.current_zero)
      for (const AttrEntry& e : v.current) EXPECT_EQ(e.value, 0) << c.name;
  }
  EXPECT_EQ(GhostWashRange(*godDemonWashConfig, 2, 3, 9), (std::pair<int32_t, int32_t>{60, 260}));
  // An attribute type or a list number without a row gives the pair {0, 0}, unlike the pointer
  // lookups below, which answer null.
  EXPECT_EQ(GhostWashRange(*godDemonWashConfig, 2, 3, 99), (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(GhostWashRange(*godDemonWashConfig, 5, 1, 9), (std::pair<int32_t, int32_t>{0, 0}));
  // Kinds end at 3, so 4 is the first number without a cost.
  EXPECT_EQ(GhostInfuseCost(*godDemonWashConfig, 4), nullptr);
  // Soul 1 exists but has no level 6, while soul 8 lies past the seven in the list; both answer
  // null alike.
  EXPECT_EQ(BeastSoulLevelRow(*MonsterSoulSysConfig, 1, 6), nullptr);
  EXPECT_EQ(BeastSoulLevelRow(*MonsterSoulSysConfig, 8, 1), nullptr);
  // One miss by level and one by item type: level 9 follows the last, and 49 is outside the types
  // 68 to 75.
  EXPECT_EQ(BeastSoulRecycleRow(*MonsterSoulSysConfig, 9, 68), nullptr);
  EXPECT_EQ(BeastSoulRecycleRow(*MonsterSoulSysConfig, 1, 49), nullptr);
}

}  // namespace
