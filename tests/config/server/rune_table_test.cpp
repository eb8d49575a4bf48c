// The rune hunt's table as it ships, checked against the shipped item tables: three draw kinds
// that draw something, paid with the rune key; target rewards by rising totals; open weekdays of
// a week, with a closed day between them; and per library six lists of 11 prize and effect ids.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/server/rune_table.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class RuneTableTest : public TestHost {
 protected:
  RuneTableTest() : registry_(ShippedServerRegistry()) {
    RegisterItemTables(*registry_);
    registry_->Require(std::string(table_path::kStdItems));
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kRuneCfg)).is_loaded_mark());
  }
  ~RuneTableTest() override {
    RuneCfg.reset();
    StdItems.reset();
  }
  const RuneTable& t() const { return *RuneCfg; }
  bool Item(int id) const { return StdItems->count(id) > 0; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(RuneTableTest, ShippedRowsHoldTheirInvariants) {
  ASSERT_TRUE(RuneCfg && StdItems);
  ASSERT_EQ(t().cost.size(), 3u);
  for (const RuneCostRow& c : t().cost) {
    EXPECT_GT(c.num, 0);
    EXPECT_GT(c.gold, 0);
    EXPECT_EQ(c.item.id, 1241) << "the rune key";
  }
  EXPECT_TRUE(Item(1241));

  ASSERT_FALSE(t().timesAwardCfg.empty());
  for (size_t i = 0; i < t().timesAwardCfg.size(); ++i) {
    const RuneTimesAward& row = t().timesAwardCfg[i];
    if (i > 0) EXPECT_LT(t().timesAwardCfg[i - 1].times, row.times);
    ASSERT_FALSE(row.awards.empty()) << i;
    for (const AwardEntry& a : row.awards) EXPECT_TRUE(Item(a.id)) << a.id;
  }

  std::set<int> days(t().openWeekList.begin(), t().openWeekList.end());
  EXPECT_EQ(days.size(), t().openWeekList.size()) << "each day once";
  for (int d : days) EXPECT_TRUE(d >= 0 && d <= 6) << d;
  bool gap = false;  // a closed day with open days on both sides
  for (int d = 1; d <= 5; ++d) gap = gap || (!days.count(d) && days.count(d - 1) + days.count(d + 1) > 0);
  EXPECT_TRUE(gap && days.size() < 7);

  ASSERT_EQ(t().clientShow.size(), 2u);
  for (size_t lib = 0; lib < t().clientShow.size(); ++lib) {
    SCOPED_TRACE(lib + 1);
    ASSERT_EQ(t().clientShow[lib].size(), 6u);
    for (size_t l = 0; l < 6; ++l) {
      EXPECT_EQ(t().clientShow[lib][l].size(), 11u) << l;
      if (l % 2 == 0)
        for (int id : t().clientShow[lib][l]) EXPECT_TRUE(Item(id)) << id;
    }
  }
}

}  // namespace
