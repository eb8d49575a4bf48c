// The heaven-treasure draw's table as it ships, checked against the shipped item tables: three
// draw costs in the draw item, at most nine show prizes and six reward rows by rising draws, and
// a quick buy of the draw item; every item id resolves.
#include <gtest/gtest.h>

#include <string>

#include "config/server/heaven_treasure_table.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

constexpr int kDrawItem = 146;

class HeavenTreasureTableTest : public TestHost {
 protected:
  HeavenTreasureTableTest() : registry_(ShippedServerRegistry()) {
    RegisterItemTables(*registry_);
    registry_->Require(std::string(table_path::kStdItems));
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kHeavenTreasureConfig)).is_loaded_mark());
  }
  ~HeavenTreasureTableTest() override {
    HeavenTreasureConfig.reset();
    StdItems.reset();
  }
  const HeavenTreasureTable& t() const { return *HeavenTreasureConfig; }
  bool Item(int id) const { return StdItems->count(id) > 0; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(HeavenTreasureTableTest, ShippedRowsHoldTheirInvariants) {
  ASSERT_TRUE(HeavenTreasureConfig && StdItems);
  ASSERT_EQ(t().drawCost.size(), 3u);
  const int counts[] = {1, 5, 10};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t().drawCost[i].needItem.id, kDrawItem) << i;
    EXPECT_EQ(t().drawCost[i].needItem.count, counts[i]) << i;
  }
  EXPECT_TRUE(Item(kDrawItem));

  EXPECT_LE(t().clientShowLib.size(), 9u);
  for (const AwardEntry& a : t().clientShowLib) EXPECT_TRUE(Item(a.id)) << a.id;

  ASSERT_LE(t().drawAwards.size(), 6u);
  for (size_t i = 0; i < t().drawAwards.size(); ++i) {
    const HeavenTreasureDrawAward& row = t().drawAwards[i];
    if (i > 0) EXPECT_LT(t().drawAwards[i - 1].count, row.count);
    ASSERT_FALSE(row.awards.empty()) << i;
    for (int job = 1; job <= 3; ++job) {
      bool has = false;
      for (const AwardEntry& a : row.awards) has = has || (a.job && *a.job == job);
      EXPECT_TRUE(has) << "row " << i + 1 << " job " << job;
    }
    for (const AwardEntry& a : row.awards) EXPECT_TRUE(Item(a.id)) << a.id;
  }

  ASSERT_FALSE(t().QuicklyBuy.empty());
  for (const HeavenTreasureQuickBuy& q : t().QuicklyBuy) {
    EXPECT_EQ(q.materials.id, kDrawItem);
    EXPECT_GT(q.money, 0);
  }
}

}  // namespace
