// The treasure hunt's table as it ships, checked against the shipped item tables: three draw
// kinds that draw something, six lists of 20 per library on the prize board, count awards by
// rising need, HUD icon names that are plain names, every item id an item of the tables, and a
// points shop whose rows cover every filter of the points exchange tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "config/server/dmkj_table.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class DmkjTableTest : public TestHost {
 protected:
  DmkjTableTest() : registry_(ShippedServerRegistry()) {
    RegisterItemTables(*registry_);
    registry_->Require(std::string(table_path::kStdItems));
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDmkjCfg)).is_loaded_mark());
  }
  ~DmkjTableTest() override {
    DmkjCfg.reset();
    StdItems.reset();
  }
  const DmkjTable& t() const { return *DmkjCfg; }
  bool Item(int id) const { return StdItems->count(id) > 0; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DmkjTableTest, ShippedRowsHoldTheirInvariants) {
  ASSERT_TRUE(DmkjCfg && StdItems);
  ASSERT_EQ(t().cost.size(), 3u);
  for (const DmkjCostRow& c : t().cost) {
    EXPECT_GT(c.num, 0);
    EXPECT_EQ(c.item.id, 29) << "the treasure key";
    EXPECT_TRUE(Item(c.item.id));
  }
  EXPECT_EQ(DmkjCost(t(), 2)->gold, 900);
  EXPECT_EQ(DmkjCost(t(), 2)->num, 10);
  EXPECT_EQ(DmkjCost(t(), 4), nullptr);

  ASSERT_EQ(t().clientShow.size(), 2u);
  ASSERT_EQ(t().countAward.size(), 2u);
  ASSERT_EQ(t().showIconCfg.size(), 2u);
  EXPECT_EQ(t().countAward[0].size(), 5u);
  EXPECT_EQ(t().countAward[1].size(), 4u);
  EXPECT_NE(t().showIconCfg[0], t().showIconCfg[1]);
  for (size_t lib = 0; lib < 2; ++lib) {
    SCOPED_TRACE(lib + 1);
    ASSERT_EQ(t().clientShow[lib].size(), 6u);
    for (size_t l = 0; l < 6; ++l) {
      EXPECT_EQ(t().clientShow[lib][l].size(), 20u) << l;
      if (l % 2 == 0)
        for (int id : t().clientShow[lib][l]) EXPECT_TRUE(Item(id)) << id;
    }
    for (size_t i = 0; i < t().countAward[lib].size(); ++i) {
      if (i > 0) EXPECT_LT(t().countAward[lib][i - 1].needCount, t().countAward[lib][i].needCount);
      for (const AwardEntry& a : t().countAward[lib][i].awards) EXPECT_TRUE(Item(a.id)) << a.id;
    }
    const std::string& icon = t().showIconCfg[lib];
    EXPECT_TRUE(!icon.empty() && std::all_of(icon.begin(), icon.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
        << icon;
  }

  // The shop: both tabs and none, each profession and none, each sex, a later open day, a free
  // row and two rows that also take an item.
  std::set<int> tabs, jobs, sexes;
  int free = 0, needs = 0, later = 0;
  for (const DmkjShopRow& r : t().shop) {
    EXPECT_TRUE(Item(r.id)) << r.id;
    tabs.insert(r.tabIndex.value_or(0));
    jobs.insert(r.job.value_or(0));
    if (r.sex) sexes.insert(*r.sex);
    free += r.point <= 0;
    later += r.openServerDay.value_or(0) == 5;
    if (r.needItem) {
      ++needs;
      EXPECT_TRUE(Item(r.needItem->id)) << r.needItem->id;
    }
  }
  EXPECT_EQ(tabs, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(jobs, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(sexes, (std::set<int>{0, 1}));
  EXPECT_GE(free, 1);
  EXPECT_EQ(needs, 2);
  EXPECT_GE(later, 1);
  EXPECT_TRUE(Item(146) && Item(1241));
}

TEST_F(DmkjTableTest, ALibraryOutsideTheListsHasNoEntry) {
  EXPECT_EQ(DmkjOfLib(t().showIconCfg, 0), nullptr);
  EXPECT_EQ(DmkjOfLib(t().showIconCfg, 3), nullptr);
  ASSERT_NE(DmkjOfLib(t().showIconCfg, 2), nullptr);
  EXPECT_EQ(*DmkjOfLib(t().showIconCfg, 2), t().showIconCfg[1]);
}

}  // namespace
