// The daily prayer table as it ships and the daily limits by VIP level.
#include <gtest/gtest.h>

#include "config/server/daily_prayer_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the shipped prayer rows and the functions that look up a row and decide whether another
// prayer is allowed. The fixture loads the table into the global DailyPrayerConfig, the tests read
// it through t(), and the destructor clears it. Row lookup counts prayers from 1, while the vector
// behind it counts from 0.
class DailyPrayerTableTest : public TestHost {
 protected:
  DailyPrayerTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kDailyPrayerConfig)).is_loaded_mark());
  }
  ~DailyPrayerTableTest() override { DailyPrayerConfig.reset(); }
  const DailyPrayerTable& t() const { return *DailyPrayerConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(DailyPrayerTableTest, ShippedRows) {
  ASSERT_TRUE(DailyPrayerConfig);
  EXPECT_EQ(t().freePrayerTime, 1);
  EXPECT_EQ(t().Crit, 10);
  EXPECT_EQ(t().CritAwardRate, 2);
  EXPECT_EQ(t().vipPrayerMaxTime.size(), 15u);
  ASSERT_EQ(t().Time.size(), 30u);
  // The highest VIP limit equals the number of rows, so a player at the top level has a row for
  // each allowed prayer.
  EXPECT_EQ(static_cast<int32_t>(t().Time.size()), t().vipPrayerMaxTime.back());
  for (size_t n = 0; n < 30; ++n) {
    const DailyPrayerTime& r = t().Time[n];
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(r.consume.type, 10);
    EXPECT_EQ(r.consume.id, 0);
    EXPECT_EQ(r.awardBindYb.type, 5);
    EXPECT_EQ(r.awardBindCoin.type, 3);
    EXPECT_EQ(r.awardBindCoin.count, r.awardBindYb.count * 1000);
    // The first row is exempt because it costs 0 yet gives 20; from the second on, the bound
    // yuanbao returned equals the price.
    if (n > 0) {
      EXPECT_EQ(r.awardBindYb.count, r.consume.count);
      EXPECT_GE(r.consume.count, t().Time[n - 1].consume.count);
    }
  }
  const DailyPrayerTime* first = DailyPrayerRow(t(), 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->consume.count, 0) << "the first prayer is free";
  EXPECT_EQ(first->awardBindYb.count, 20);
  EXPECT_EQ(first->awardBindCoin.count, 20000);
  const std::pair<int32_t, int32_t> costs[] = {{2, 20}, {3, 50}, {4, 100}, {9, 100}, {10, 500}, {13, 1000}, {16, 5000}, {19, 10000}, {30, 10000}};
  for (auto [n, cost] : costs) EXPECT_EQ(DailyPrayerRow(t(), n)->consume.count, cost) << n;
  EXPECT_EQ(DailyPrayerRow(t(), 31), nullptr);
}

TEST_F(DailyPrayerTableTest, DailyLimitByVip) {
  // Levels outside the range fall back to the nearest end: -1 gives 3 like level 0, and 20 gives
  // 30 like level 15.
  const std::pair<int32_t, int32_t> limits[] = {{0, 3}, {1, 6}, {6, 21}, {7, 22}, {15, 30}, {20, 30}, {-1, 3}};
  for (auto [vip, max] : limits) EXPECT_EQ(DailyPrayerMaxTimes(t(), vip), max) << vip;
  EXPECT_TRUE(DailyPrayerAllowed(t(), 2, 0));
  EXPECT_FALSE(DailyPrayerAllowed(t(), 3, 0)) << "without VIP: three a day";
  EXPECT_TRUE(DailyPrayerAllowed(t(), 29, 15));
  EXPECT_FALSE(DailyPrayerAllowed(t(), 30, 15));
  DailyPrayerTable short_rows = t();
  // Five prayers done would make this the sixth. VIP 15 allows 30, but only five rows remain, so
  // the missing row refuses it.
  short_rows.Time.resize(5);
  EXPECT_FALSE(DailyPrayerAllowed(short_rows, 5, 15)) << "never a prayer without its row";
}

}  // namespace
