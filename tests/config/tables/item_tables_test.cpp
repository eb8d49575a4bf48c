// The item tables: the row an id reaches across the three tables, the award map, and the table
// invariants on the shipped tables and on fixtures that break them.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/tables/item_tables.h"
#include "table_json.h"
#include "support/test_paths.h"

namespace {

ItemConfigRecord Row(int id, int type = 0) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  return r;
}

// Installs small tables as the globals and restores the empty state afterwards.
struct ItemGlobals {
  ItemGlobals(ItemRowTable items, ItemRowList items2, ItemRowList items3) {
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    StdItems2 = std::make_shared<const ItemRowList>(std::move(items2));
    StdItems3 = std::make_shared<const ItemRowList>(std::move(items3));
  }
  ~ItemGlobals() {
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
};

TEST(ItemTables, AnIdReachesTheTableItsRangeNames) {
  ItemGlobals g({{30, Row(30)}, {99, Row(99)}}, {Row(100), Row(101), Row(102)}, {Row(200), Row(201)});
  struct Case {
    int id;
    int expect;  // the row's id, 0 for none
  } cases[] = {
      {99, 99},    // the id just below StdItems2's first id is StdItems's
      {100, 100},  // StdItems2's first id is its first row
      {102, 102}, {103, 0},  // past StdItems2's last row, below StdItems3: none (no read past the end)
      {200, 200}, {201, 201}, {202, 0}, {2147483647, 0},
      {31, 0}, {0, 0}, {-5, 0},
  };
  for (const Case& c : cases) {
    const ItemConfigRecord* r = FindItemRow(c.id);
    EXPECT_EQ(r ? r->id : 0, c.expect) << c.id;
  }
}

TEST(ItemTables, NothingLoadedFindsNothing) {
  EXPECT_EQ(FindItemRow(30), nullptr);
  EXPECT_EQ(AwardItemId(4), std::nullopt);
}

TEST(ItemTables, ShippedTablesKeepTheirInvariants) {
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  RegisterClientTables(registry);
  for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                             table_path::kAwardItemIdDef, table_path::kIdentyTreasureCfg})
    ASSERT_TRUE(registry.Require(std::string(m))) << m;
  ItemGlobals keep(*StdItems, *StdItems2, *StdItems3);  // resets the globals at the end
  const ItemRowTable& t = *StdItems;
  const ItemRowList& l2 = *StdItems2;
  const ItemRowList& l3 = *StdItems3;
  const AwardItemTable& awards = *tagAwardItemIdDef;
  ItemTablesView v{&t, &l2, &l3, &awards, {}, nullptr};
  std::vector<std::shared_ptr<const ItemAutoTable>> autos;
  for (const char* name : {"equipment_auto", "expense_auto", "other_auto", "virtual_auto"}) {
    autos.push_back(registry.Require(std::string(table_path::kAutoItemFolder) + name).As<ItemAutoTable>());
    ASSERT_NE(autos.back(), nullptr) << name;
    v.autos.emplace_back(name, autos.back().get());
  }
  auto gifts = registry.Require(std::string(table_path::kAutoItemFolder) + "gift_auto").As<GiftAutoTable>();
  ASSERT_NE(gifts, nullptr);
  v.gifts = gifts.get();
  for (const std::string& b : CheckItemTables(v)) ADD_FAILURE() << b;
  ASSERT_NE(IdentyTreasureCfg, nullptr);
  EXPECT_EQ(IdentyTreasureCfg->MaterialItemIDList.size(), 3u);
  IdentyTreasureCfg.reset();

  // The ids the client fixes are there.
  for (int id : {30, 33, 34, 500, 501, 502, 561, 1076, 3050, 3100, 3106, 3110, 5301, 5306, 7818, 7823, 8153, 1821,
                 1920, 65501, 65502, 65503, 65504, 65505, 65506})
    EXPECT_TRUE(t.count(id)) << id;
  EXPECT_EQ(l2.front().id, 100001);
  EXPECT_EQ(l3.front().id, 200001);
  EXPECT_EQ(awards.at(4), 65507);
  EXPECT_EQ(awards.at(3), 65501);
}

TEST(ItemTables, CheckNamesEachBreak) {
  ItemRowTable items{{30, Row(30)}, {40, Row(41)}};
  ItemRowList items2{Row(100), Row(102)};  // a hole
  ItemRowList items3{Row(90)};             // not above the list before it
  AwardItemTable awards{{4, 555}};
  ItemAutoTable other{{30, Row(30)}, {31, Row(31)}};
  GiftAutoTable gifts{{3050, GiftRow{{"id", 3050}, {"item_num", 2}, {"item_1_id", 30}, {"item_2_id", 77}}}};
  ItemTablesView v{&items, &items2, &items3, &awards, {{"other_auto", &other}}, &gifts};
  std::vector<std::string> bad = CheckItemTables(v);
  const char* expected[] = {
      "StdItems 40: id 41",
      "StdItems2 position 2: id 102, not 101",
      "StdItems3 starts at 90, not above 102",
      "tagAwardItemIdDef 4: item 555 has no row",
      "other_auto 31: no row in the item tables",
      "gift_auto 3050: item 77 has no row",
  };
  for (const char* e : expected) EXPECT_NE(std::find(bad.begin(), bad.end(), e), bad.end()) << e;
}

}  // namespace
