// The server's bag sort order as it ships, and lookups by item id.
#include <gtest/gtest.h>

#include <set>

#include "config/core/temp_assets.h"
#include "config/server/bag_sort_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class BagSortTableTest : public TestHost {
 protected:
  // The position lookup reads the global table, so a list left behind would break the no-table
  // check that opens the next test.
  ~BagSortTableTest() override { BagSortTable.reset(); }
};

TEST_F(BagSortTableTest, ShippedOrder) {
  EXPECT_FALSE(BagSortPosition(1318)) << "no table, no position";
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kBagSortTable)).is_loaded_mark());
  ASSERT_TRUE(BagSortTable);
  const auto& ids = BagSortTable->ids;
  ASSERT_EQ(ids.size(), 853u);
  EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 853u) << "each id once";
  EXPECT_FALSE(LogHas("listed again"));

  // Positions count from 1, so the last of the 853 ids stands at 853 and not at 852.
  const std::pair<int32_t, int32_t> at[] = {{1318, 1}, {2109, 2}, {2124, 17}, {1309, 18}, {1747, 853}};
  for (auto [id, pos] : at) EXPECT_EQ(BagSortPosition(id), pos) << id;
  EXPECT_LT(*BagSortPosition(2124), *BagSortPosition(1309));
  EXPECT_LT(*BagSortPosition(1309), *BagSortPosition(1310));
  // The low blocks stand in falling order of their first id, rising inside.
  EXPECT_LT(*BagSortPosition(336), *BagSortPosition(309));
  EXPECT_LT(*BagSortPosition(336), *BagSortPosition(362));
  // The block that starts at 336 ends with 362, and the block that starts at 309 follows at once,
  // so the lower number comes later.
  EXPECT_EQ(*BagSortPosition(362) + 1, *BagSortPosition(309));
  // Ids that are not in the list have no position at all. Callers must test the result before
  // reading it.
  for (int32_t missing : {4, 11, 29, 38, 0, -1, 99999}) EXPECT_FALSE(BagSortPosition(missing)) << missing;
}

TEST_F(BagSortTableTest, AnIdListedTwiceKeepsItsFirstPlace) {
  TempAssets assets;
  assets.Write(ServerModule(server_path::kBagSortTable), R"({"BagSortTable": [5, 7, 5, 9]})");
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kBagSortTable)));
  EXPECT_EQ(BagSortPosition(5), 1);
  // The repeated 5 still uses up place 3, so 9 stays at 4 and does not move up. The log line names
  // the place of the repeat, not of the first entry.
  EXPECT_EQ(BagSortPosition(9), 4);
  EXPECT_TRUE(LogHas("item 5 is listed again at 3"));
}

}  // namespace
