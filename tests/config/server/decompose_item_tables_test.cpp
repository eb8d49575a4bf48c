// The decomposition table as it ships, checked against the shipped item tables: every award
// names an item (or a virtual award type with id 0), every count range and rebirth range runs
// from low to high, the rebirth ranges overlap, and the item-keyed tables carry both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "config/server/decompose_item_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class DecomposeItemTableTest : public TestHost {
 protected:
  DecomposeItemTableTest() : registry_(ShippedServerRegistry()) {
    RegisterItemTables(*registry_);
    for (std::string_view m : {table_path::kStdItems, table_path::kAwardItemIdDef}) registry_->Require(std::string(m));
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDecomposeItemConfig)).is_loaded_mark());
  }
  ~DecomposeItemTableTest() override {
    DecomposeItemConfig.reset();
    StdItems.reset();
    tagAwardItemIdDef.reset();
  }
  void CheckAwards(const DecomposeAwardList& list, const std::string& where) {
    EXPECT_FALSE(list.empty()) << where;
    for (const DecomposeAward& a : list) {
      if (a.id == 0) EXPECT_TRUE(tagAwardItemIdDef->count(a.type)) << where << ": virtual type " << a.type;
      else EXPECT_TRUE(StdItems->count(a.id)) << where << ": item " << a.id;
      ASSERT_TRUE(a.minCount && a.maxCount) << where;
      EXPECT_LE(*a.minCount, *a.maxCount) << where;
    }
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DecomposeItemTableTest, ShippedRowsNameShippedItemsAndRunFromLowToHigh) {
  ASSERT_TRUE(DecomposeItemConfig && StdItems && tagAwardItemIdDef);
  const DecomposeItemTable& t = *DecomposeItemConfig;
  ASSERT_EQ(t.RebirthDecomposeCfg.size(), 2u);
  int32_t lowest_max = INT32_MAX, highest_min = 0;
  for (const auto& [key, row] : t.RebirthDecomposeCfg) {
    ASSERT_TRUE(row.equipDecomMinLevel && row.equipDecomMaxLevel) << key;
    EXPECT_LE(*row.equipDecomMinLevel, *row.equipDecomMaxLevel) << key;
    lowest_max = std::min(lowest_max, *row.equipDecomMaxLevel);
    highest_min = std::max(highest_min, *row.equipDecomMinLevel);
    CheckAwards(row.awards, "rebirth " + std::to_string(key));
  }
  EXPECT_LE(highest_min, lowest_max) << "the two rebirth ranges overlap";
  for (const auto* family : {&t.WingEquipDecomposeCfg, &t.MilitatyDecomposeCfg, &t.ElementRuneDecomposeCfg})
    for (const auto& [id, awards] : *family) {
      EXPECT_TRUE(StdItems->count(id)) << id;
      CheckAwards(awards, std::to_string(id));
    }
  for (const auto& [id, row] : t.GodEquipItemDecomposeCfg) {
    EXPECT_TRUE(StdItems->count(id)) << id;
    CheckAwards(row.awards, "god " + std::to_string(id));
  }
  // Both forms of the item-keyed values arrive as lists: rune 801 is a row, rune 821 a list.
  EXPECT_EQ(t.ElementRuneDecomposeCfg.at(801).front().id, 0);
  EXPECT_EQ(t.ElementRuneDecomposeCfg.at(821).front().id, 605);
  // The shipped rebirth pieces carry their rebirth level in the last use condition.
  for (int id = 2641; id <= 2645; ++id) {
    ASSERT_TRUE(StdItems->count(id)) << id;
    ASSERT_TRUE(StdItems->at(id).conds) << id;
    EXPECT_GT(StdItems->at(id).conds->back().value, 0) << id;
  }
}

}  // namespace
