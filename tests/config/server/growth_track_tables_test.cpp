// The star palace table and the attribute valuation as they ship, their lookups, and what the
// lookups answer when a module did not load.
#include <gtest/gtest.h>

#include <set>

#include "config/server/equip_valuation_table.h"
#include "config/server/star_palace_table.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class GrowthTrackTablesTest : public TestHost {
 protected:
  GrowthTrackTablesTest() : registry_(ShippedServerRegistry()) {
    RegisterItemTables(*registry_);
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kStarPalaceCfg)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kEquipValuation)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(std::string(table_path::kStdItems)));
  }
  ~GrowthTrackTablesTest() override {
    StarPalaceCfg.reset();
    EquipValuation.reset();
    StdItems.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(GrowthTrackTablesTest, TheStarPalaceInvariants) {
  const StarPalaceTable* t = StarPalaceCfg.get();
  ASSERT_NE(t, nullptr);
  // Two chapters of 30 and 50 levels; every level has attributes and a price in star palace value.
  ASSERT_EQ(t->LevelAttrLib.size(), 2u);
  EXPECT_EQ(t->LevelAttrLib[0].size(), 30u);
  EXPECT_EQ(t->LevelAttrLib[1].size(), 50u);
  EXPECT_EQ(StarPalaceMaxLevel(t), 80);
  ASSERT_EQ(t->LevelConsumeLib.size(), t->LevelAttrLib.size());
  for (size_t c = 0; c < t->LevelAttrLib.size(); ++c) {
    ASSERT_EQ(t->LevelConsumeLib[c].size(), t->LevelAttrLib[c].size()) << "chapter " << c + 1;
    for (size_t p = 0; p < t->LevelAttrLib[c].size(); ++p) {
      EXPECT_FALSE(t->LevelAttrLib[c][p].empty()) << c + 1 << "/" << p + 1;
      ASSERT_FALSE(t->LevelConsumeLib[c][p].empty()) << c + 1 << "/" << p + 1;
      EXPECT_EQ(t->LevelConsumeLib[c][p].front().type, tagAwardType::qatBabyPracticeVal) << c + 1 << "/" << p + 1;
    }
  }
  // Four skills of five levels; each costs one item of the item table, the same at every level.
  ASSERT_EQ(t->SkillAttrLib.size(), 4u);
  ASSERT_EQ(t->SkillConsumeLib.size(), 4u);
  std::set<int32_t> skill_items;
  for (int32_t s = 1; s <= 4; ++s) {
    EXPECT_EQ(t->SkillAttrLib[s - 1].size(), 5u) << s;
    ASSERT_EQ(t->SkillConsumeLib[s - 1].size(), 5u) << s;
    const int32_t item = StarPalaceSkillItem(t, s);
    EXPECT_NE(FindItemRow(item), nullptr) << "skill " << s << " costs item " << item;
    skill_items.insert(item);
    for (int32_t lv = 1; lv <= 5; ++lv) EXPECT_EQ(StarPalaceSkillCost(t, s, lv)->front().id, item) << s << "/" << lv;
  }
  EXPECT_EQ(skill_items.size(), 4u) << "one cost item per skill";
  // Every display row names a skill 1..4 and one of its levels, and every skill level has one.
  for (const StarPalaceShowRow& r : t->Show) {
    EXPECT_TRUE(r.index >= 1 && r.index <= 4) << r.name;
    EXPECT_NE(StarPalaceSkillAttrs(t, r.index, r.Level), nullptr) << r.name;
  }
  for (int32_t s = 1; s <= 4; ++s)
    for (int32_t lv = 1; lv <= 5; ++lv) EXPECT_NE(StarPalaceShow(t, s, lv), nullptr) << s << "/" << lv;
  ASSERT_FALSE(t->QuicklyBuy.empty());
  EXPECT_NE(FindItemRow(t->QuicklyBuy[0].materials.at(0).id), nullptr);
  EXPECT_FALSE(t->Tiaozhuan.empty());
}

TEST_F(GrowthTrackTablesTest, StarPalaceLookups) {
  const StarPalaceTable* t = StarPalaceCfg.get();
  struct Case {
    const char* what;
    int32_t chapter, position;
    bool found;
  } cases[] = {{"first level", 1, 1, true},      {"end of chapter 1", 1, 30, true}, {"past chapter 1", 1, 31, false},
               {"last level", 2, 50, true},      {"no chapter 3", 3, 1, false},     {"position 0", 1, 0, false},
               {"chapter 0", 0, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(StarPalaceLevelAttrs(t, c.chapter, c.position) != nullptr, c.found) << c.what;
    EXPECT_EQ(StarPalaceLevelCost(t, c.chapter, c.position) != nullptr, c.found) << c.what;
  }
  EXPECT_EQ(StarPalaceSkillAttrs(t, 5, 1), nullptr);
  EXPECT_EQ(StarPalaceSkillAttrs(t, 1, 6), nullptr);
  EXPECT_EQ(StarPalaceShow(t, 1, 0), nullptr) << "a skill at level 0 has no row";
  EXPECT_EQ(StarPalaceSkillItem(t, 0), 0);
}

TEST_F(GrowthTrackTablesTest, TheValuationAndTheBattlePowerOfAList) {
  const EquipValuationTable* t = EquipValuation.get();
  ASSERT_NE(t, nullptr);
  for (int prof = 1; prof <= 3; ++prof) {
    const auto* rows = EquipValuationOf(t, prof);
    ASSERT_NE(rows, nullptr) << prof;
    EXPECT_FALSE(rows->empty()) << prof;
  }
  EXPECT_EQ(EquipValuationOf(t, 0), nullptr);
  EXPECT_EQ(EquipValuationOf(t, 4), nullptr);
  // Every attribute kind the star palace gives has a price for every profession but the other
  // professions' attacks.
  for (const auto& chapter : StarPalaceCfg->LevelAttrLib)
    for (const AttrList& level : chapter)
      for (const AttrEntry& a : level)
        if (a.type != 9 && a.type != 11) EXPECT_NE(EquipValuationRowOf(t, 2, a.type), nullptr) << a.type;

  // Physical attack counts for the warrior alone; an unpriced kind adds nothing.
  const AttrList list = {{5, 1000}, {9, 10}, {999, 5}};
  const double hp = EquipValuationRowOf(t, 1, 5)->unitVal * 1000;
  EXPECT_DOUBLE_EQ(AttrListPower(t, 1, list), hp + 10 * EquipValuationRowOf(t, 1, 9)->unitVal);
  EXPECT_DOUBLE_EQ(AttrListPower(t, 2, list), hp);
  EXPECT_DOUBLE_EQ(AttrListPower(t, 2, AttrListF{{5, 0.5}}), EquipValuationRowOf(t, 2, 5)->unitVal * 0.5);
  EXPECT_DOUBLE_EQ(AttrListPower(t, 1, AttrList{}), 0);
}

// A module that fails to load leaves its global null, and each lookup answers "no row".
TEST(GrowthTrackTablesMissing, LookupsWithoutTheTables) {
  ModuleRegistry registry{"/nonexistent-assets"};
  RegisterServerTables(registry);
  EXPECT_FALSE(registry.Require(ServerModule(server_path::kStarPalaceCfg)));
  EXPECT_FALSE(registry.Require(ServerModule(server_path::kEquipValuation)));
  EXPECT_FALSE(StarPalaceCfg);
  EXPECT_FALSE(EquipValuation);
  EXPECT_EQ(StarPalaceMaxLevel(StarPalaceCfg.get()), 0);
  EXPECT_EQ(StarPalaceLevelAttrs(StarPalaceCfg.get(), 1, 1), nullptr);
  EXPECT_EQ(StarPalaceSkillCost(StarPalaceCfg.get(), 1, 1), nullptr);
  EXPECT_EQ(StarPalaceShow(StarPalaceCfg.get(), 1, 1), nullptr);
  EXPECT_EQ(StarPalaceSkillItem(StarPalaceCfg.get(), 1), 0);
  EXPECT_EQ(EquipValuationOf(EquipValuation.get(), 1), nullptr);
  EXPECT_DOUBLE_EQ(AttrListPower(EquipValuation.get(), 1, AttrList{{5, 100}}), 0);
}

}  // namespace
