// The continuous recharge and luxury recharge gift tables as they ship, and their readers.
#include <gtest/gtest.h>

#include "config/server/recharge_reward_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

namespace D = ContinueRechargeDrawTypes;

// Checks two shipped recharge tables and the functions that turn them and the server's states into
// what the interface shows. The constructor loads both modules into globals, and the destructor
// empties them again. The continuous recharge readers work on plain state lists alone, while the
// luxury gift readers first combine the global table, the server's claim flags and the recharged
// total into row states, from which first row, reminder and tab follow.
class RechargeRewardTablesTest : public TestHost {
 protected:
  RechargeRewardTablesTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kContinueRechargeConfig)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kCumulativeChargeCfg)).is_loaded_mark());
  }
  ~RechargeRewardTablesTest() override {
    ContinueRechargeDrawType.reset();
    ContinueRechargeCfg.reset();
    CumulativeChargeCfg.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(RechargeRewardTablesTest, ShippedContinuousRecharge) {
  ASSERT_TRUE(ContinueRechargeDrawType && ContinueRechargeCfg);
  EXPECT_EQ(*ContinueRechargeDrawType,
            (std::map<std::string, int32_t>{{"NotDraw", D::NotDraw}, {"CanDraw", D::CanDraw}, {"AlreadyDraw", D::AlreadyDraw}}));
  const ContinueRechargeTable& t = *ContinueRechargeCfg;
  EXPECT_EQ(t.ActivityContinueDay, 10);
  EXPECT_EQ(t.onlinePlayDay, 3);
  ASSERT_EQ(t.ItemShow.size(), 3u);
  EXPECT_EQ(t.ItemShow[0][0].id, 1830);
  EXPECT_EQ(t.ItemShow[0][0].effect, 45);
  EXPECT_FALSE(t.ItemShow[0][0].bind) << "preview entries carry no bind";
  EXPECT_EQ(t.ItemShow[2][4].id, 1794);
  ASSERT_EQ(t.RechargeGuft.size(), 3u);
  const ContinueRechargeGrade& g1 = t.RechargeGuft[0];
  EXPECT_EQ(g1.needYB, 1000);
  // The next lines index the first two days, so a shorter list must stop the test here.
  ASSERT_GE(g1.condition.size(), 2u);
  const AwardList& day1 = g1.condition[0].awards;
  const AwardList& day2 = g1.condition[1].awards;
  EXPECT_EQ(day1[0].id, 1005);
  EXPECT_EQ(day1[0].superscript, 11);
  EXPECT_EQ(day1[1].id, 1004);
  EXPECT_EQ(day1[1].effect, 42);
  EXPECT_EQ(day2[1].id, 976);
  EXPECT_EQ(day2[1].count, 50);
  EXPECT_EQ(day2[4].id, 1850);
  for (const auto& grade : t.RechargeGuft)
    for (size_t d = 0; d < grade.condition.size(); ++d) EXPECT_EQ(grade.condition[d].needDay, static_cast<int32_t>(d + 1));
  EXPECT_EQ(ContinueRechargeDayImage(g1.condition[1]), "day_2");
}

TEST_F(RechargeRewardTablesTest, ContinuousRechargeReaders) {
  // The result lists day numbers from 1, claimable days first, then undrawn, then claimed, each
  // group in its own order: days 3 and 5 can be drawn, 2 and 4 are not drawn, 1 is done.
  EXPECT_EQ(ContinueRechargeDayOrder({D::AlreadyDraw, D::NotDraw, D::CanDraw, D::NotDraw, D::CanDraw}),
            (std::vector<int32_t>{3, 5, 2, 4, 1}));
  // A state the server does not define sorts with the claimed days, by position among them.
  EXPECT_EQ(ContinueRechargeDayOrder({9, D::NotDraw}), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(ContinueRechargeDayOrder({9, D::AlreadyDraw, D::CanDraw}), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(ContinueRechargeDayOrder({D::AlreadyDraw, D::NotDraw, D::CanDraw, D::CanDraw}),
            (std::vector<int32_t>{3, 4, 2, 1}));
  EXPECT_TRUE(ContinueRechargeGradeRemind({D::NotDraw, D::CanDraw}));
  EXPECT_FALSE(ContinueRechargeGradeRemind({D::NotDraw, D::AlreadyDraw}));
  // One claimable day in any grade is enough for the reminder; a grade without days adds nothing.
  EXPECT_TRUE(ContinueRechargeRemind({{D::NotDraw}, {D::AlreadyDraw, D::CanDraw}}));
  EXPECT_FALSE(ContinueRechargeRemind({{D::NotDraw}, {}}));

  const std::vector<std::vector<int32_t>> open{{D::AlreadyDraw, D::NotDraw}};
  const std::vector<std::vector<int32_t>> done{{D::AlreadyDraw, D::AlreadyDraw}, {D::AlreadyDraw}};
  // The second and third numbers add up to the end, 50 + 60 = 110: at 100 the icon still shows, at
  // 110 it is already gone.
  EXPECT_TRUE(ContinueRechargeIconShown(100, 50, 60, open));
  EXPECT_FALSE(ContinueRechargeIconShown(110, 50, 60, open)) << "time is up";
  EXPECT_FALSE(ContinueRechargeIconShown(100, 50, 6000, done)) << "every day drawn hides it while time is left";
}

TEST_F(RechargeRewardTablesTest, ShippedLuxuryGiftsAndTheirTab) {
  ASSERT_TRUE(CumulativeChargeCfg);
  const auto& lib = CumulativeChargeCfg->awardLib;
  ASSERT_EQ(lib.size(), 12u);
  const int32_t need[] = {5000, 10000, 20000, 50000, 100000, 150000, 200000, 300000, 500000, 1000000, 2000000, 5000000};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(lib[i].index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(lib[i].needYB, need[i]);
    ASSERT_EQ(lib[i].awards.size(), 6u);
    EXPECT_EQ(lib[i].awards[0].effect, 44);
  }
  EXPECT_EQ(lib[11].awards[4].count, 2000);
  EXPECT_EQ(lib[6].awards[1].id, 3151);

  const std::vector<int32_t> none(12, 0);
  // In the result 0 means below the target, 1 claimable and 2 claimed; reaching the target exactly
  // counts.
  auto states = CumulativeChargeStates(*CumulativeChargeCfg, none, 5000);
  EXPECT_EQ(states[0], 1) << "exactly 5000 claims row 1";
  EXPECT_EQ(states[1], 0);
  EXPECT_EQ(CumulativeChargeFirstRow(states), 1);

  std::vector<int32_t> server(12, 0);
  // The server marks a claimed row with 1, which becomes state 2 in the result, so the two lists
  // must not be mixed up.
  server[0] = 1;
  // With 25000, rows 2 and 3 (10000 and 20000) can be claimed and row 4 (50000) cannot; row 1 is
  // already claimed, so row 2 comes first.
  states = CumulativeChargeStates(*CumulativeChargeCfg, server, 25000);
  EXPECT_EQ(states[0], 2);
  EXPECT_EQ(CumulativeChargeFirstRow(states), 2);
  EXPECT_TRUE(CumulativeChargeRemind(states, true));
  // The second argument can silence the reminder although rows are claimable.
  EXPECT_FALSE(CumulativeChargeRemind(states, false));
  EXPECT_EQ(CumulativeChargeFirstRow(CumulativeChargeStates(*CumulativeChargeCfg, server, 0)), 2) << "first below target";

  const std::vector<int32_t> all(12, 1);
  EXPECT_FALSE(CumulativeChargeTabShown(all, true)) << "every row claimed: the tab goes";
  EXPECT_TRUE(CumulativeChargeTabShown(all, false)) << "before the first message";
  EXPECT_TRUE(CumulativeChargeTabShown(server, true));
  // With every row claimed there is nothing to point at, and the choice falls back to row 1.
  EXPECT_EQ(CumulativeChargeFirstRow(CumulativeChargeStates(*CumulativeChargeCfg, all, 0)), 1);

  //            rows: 1  2  3  4  5  6  7
  std::vector<int32_t> page{1, 2, 0, 0, 2, 1, 0};
  // A page shows three rows from the given one, and each arrow looks for state 1 beyond its edge:
  // from row 2 the page is 2-4, with row 1 waiting on the left and row 6 on the right.
  EXPECT_EQ(CumulativeChargeArrowReminds(page, 2), std::make_pair(true, true));
  EXPECT_EQ(CumulativeChargeArrowReminds(page, 4), std::make_pair(true, false)) << "row 6 is on the page 4-6";
  // Nothing lies before row 1, so the left arrow stays quiet although row 1 itself can be claimed.
  EXPECT_EQ(CumulativeChargeArrowReminds(page, 1), std::make_pair(false, true));
}

}  // namespace
