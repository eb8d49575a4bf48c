// The myth's growth tables and season suits as they ship: four swords a season with a level
// list each, activation conditions of one kind, every cost item an item of the shipped tables,
// awakening lists of special positions only, attach-soul pages for the three seasons, and each
// season suit three grades of that season's ten suit pieces.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/server/myth_tables.h"
#include "config/server/suit_tables.h"
#include "game/bag/item_data.h"
#include "game/myth/myth_data.h"
#include "game/role/role_rule_tips_view.h"
#include "support/growth_host.h"

namespace {

// The four tables are globals shared by the whole test binary, so the fixture loads them for each
// test and resets them afterwards. A table left loaded would still be there for whichever test
// runs next.
class MythTablesTest : public GrowthHost {
 protected:
  MythTablesTest() {
    // A gtest ASSERT cannot be used in a constructor, so a failed load is only recorded here. Each
    // test therefore asserts on its table pointer before it dereferences it.
    for (std::string_view m : {server_path::kShenHuaXianJianConfig, server_path::kGodStoryEquipAwakeCfg,
                               server_path::kShenHuaPosMoHuaConfig, server_path::kSuitConfig})
      EXPECT_TRUE(RequireServer(m)) << m;
  }
  ~MythTablesTest() override {
    ShenHuaXianJianConfig.reset();
    GodStoryEquipAwakeCfg.reset();
    ShenHuaPosMoHuaConfig.reset();
    SuitConfig.reset();
  }
  // Every cost row names an item the shipped tables know.
  static void ExpectItems(const RefineCostTable& table, const std::string& what) {
    // The ASSERT leaves this helper only, and the calling test carries on after an empty table.
    // Keys are zero-based here and printed as key + 1 to match the sword and position numbers.
    ASSERT_FALSE(table.empty()) << what;
    for (size_t key = 0; key < table.size(); ++key) {
      EXPECT_FALSE(table[key].empty()) << what << " " << key + 1 << " has no levels";
      for (const ConsumeList& level : table[key])
        for (const ConsumeEntry& c : level) {
          EXPECT_GT(c.count, 0) << what;
          EXPECT_NE(ItemData::Config(c.id), nullptr) << what << " cost item " << c.id;
        }
    }
  }
};

TEST_F(MythTablesTest, FourSwordsASeasonEachWithLevelsAndOneKindOfActivation) {
  ASSERT_NE(ShenHuaXianJianConfig.get(), nullptr);
  const ShenHuaXianJianTable& t = *ShenHuaXianJianConfig;
  ASSERT_EQ(t.ModelSkillCfg.size(), static_cast<size_t>(4 * MythData::GetSeasonNum()));
  // Swords lie in one flat list, four to a season: n = 3 is sword 4 of season 1 and n = 4 is sword
  // 5 of season 2, since 4 / 4 + 1 = 2.
  for (size_t n = 0; n < t.ModelSkillCfg.size(); ++n) {
    EXPECT_EQ(t.ModelSkillCfg[n].index, static_cast<int>(n) + 1);
    EXPECT_EQ(t.ModelSkillCfg[n].season, static_cast<int>(n) / 4 + 1);
  }
  EXPECT_EQ(t.ConsumesList.size(), t.ModelSkillCfg.size());
  ASSERT_EQ(t.AttrList.size(), t.ModelSkillCfg.size());
  // Costs and attributes are parallel lists, so a level with a price but no attributes, or the
  // reverse, fails here.
  for (size_t n = 0; n < t.AttrList.size(); ++n) EXPECT_EQ(t.AttrList[n].size(), t.ConsumesList[n].size()) << "sword " << n + 1;
  ExpectItems(t.ConsumesList, "ConsumesList");
  std::set<std::string> kinds;
  for (const auto& [sword, row] : t.ActiveCfg) {
    // Comparing the two has_value results for inequality demands exactly one condition: a row with
    // both fails, and so does a row with neither.
    EXPECT_NE(row.activeCond.shEquipPoint.has_value(), row.activeCond.towerLayer.has_value()) << "sword " << sword;
    // ActiveCfg is keyed by the one-based sword number, hence the minus one. With at(), a key
    // outside the sword list throws instead of reading past the end.
    EXPECT_EQ(row.activeCond.season, t.ModelSkillCfg.at(static_cast<size_t>(sword) - 1).season) << "sword " << sword;
    kinds.insert(row.activeCond.shEquipPoint ? "score" : "tower");
  }
  // The loop would also pass if all rows used the same kind, so the set proves that both kinds
  // occur.
  EXPECT_EQ(kinds, (std::set<std::string>{"score", "tower"}));
}

TEST_F(MythTablesTest, AwakeningListsOnlySpecialPositionsAndAttachSoulHasThreePages) {
  ASSERT_NE(GodStoryEquipAwakeCfg.get(), nullptr);
  const GodStoryEquipAwakeTable& a = *GodStoryEquipAwakeCfg;
  ASSERT_TRUE(a.equipPos);
  ASSERT_EQ(a.equipPos->size(), static_cast<size_t>(MythData::GetSeasonNum()));
  for (int s = 1; s <= MythData::GetSeasonNum(); ++s) {
    std::set<int> special;
    for (int k = 11; k <= 15; ++k) special.insert(*MythData::GetSeasonPos(s, 1, k));
    const auto& list = (*a.equipPos)[static_cast<size_t>(s) - 1];
    // Comparing as sets leaves the order of the list free. The size check against Attrs below uses
    // the list itself, so a repeated position would still need an attribute entry of its own.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()), special) << "season " << s;
    ASSERT_NE(a.Consumes(s), nullptr);
    ExpectItems(*a.Consumes(s), "awakenConsume" + std::to_string(s));
    ASSERT_EQ(a.Attrs(s)->size(), list.size());
    for (const auto& levels : *a.Attrs(s))
      for (const MythAwakeAttrRow& row : levels) EXPECT_TRUE(row.score && !row.attr.empty());
  }
  ASSERT_NE(ShenHuaPosMoHuaConfig.get(), nullptr);
  for (int page = 1; page <= MythData::GetSeasonNum(); ++page) {
    ExpectItems(*ShenHuaPosMoHuaConfig->Consumes(page), "Consumes" + std::to_string(page));
    EXPECT_EQ(ShenHuaPosMoHuaConfig->Consumes(page)->size(), ShenHuaPosMoHuaConfig->Attrs(page)->size());
  }
}

TEST_F(MythTablesTest, EachSeasonSuitIsThreeGradesOfItsTenSuitPieces) {
  ASSERT_NE(SuitConfig.get(), nullptr);
  for (int s = 1; s <= MythData::GetSeasonNum(); ++s) {
    int grades = 0;
    for (const SuitRow& row : SuitConfig->Suit) {
      // Suit holds the rows of other suit types too, and they are passed over without counting.
      if (row.suitType != MythData::GetSuitType(s, 1)) continue;
      ++grades;
      ASSERT_EQ(row.items.size(), 10u) << row.suitId;
      for (size_t k = 0; k < row.items.size(); ++k) {
        const ItemConfigRecord* cfg = ItemData::Config(row.items[k]);
        ASSERT_NE(cfg, nullptr) << row.items[k];
        // The item types of the seasons follow each other, so season 2 expects the value one above
        // itSeasonTokenEquipItem1. The place in the row is zero-based, while nGodDemonType starts
        // at 1.
        EXPECT_EQ(cfg->type, ItemType::itSeasonTokenEquipItem1 + s - 1) << row.items[k];
        EXPECT_EQ(cfg->nGodDemonType, static_cast<int>(k) + 1) << row.items[k];
        EXPECT_GT(cfg->diamondlv, 0) << row.items[k];
      }
    }
    // Counting outside the row loop makes a season without any rows fail with 0 grades, where the
    // checks above would simply not run.
    EXPECT_EQ(grades, 3) << "season " << s;
  }
}

}  // namespace
