// The recharge tables the recharge features read, as they ship: the server constants and
// reward tables of the recharge gifts, the continuous recharge and the charge carnival checked
// against what those features rely on; the luxury, break-shield and daily recharge tables; and
// the multi-stage table's numbered keys, read into maps by their number.
#include <gtest/gtest.h>

#include "config/core/temp_assets.h"
#include "config/server/common_def.h"
#include "config/server/cross_gold_rank_table.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the shipped recharge tables against the values their features depend on, then feeds small
// handmade tables to the reader of numbered keys. Each test builds its own registry and requires
// the modules it needs; loading fills global tables, which are then read directly. The destructor
// empties all of these globals whichever test ran, as resetting one that was never filled does no
// harm.
class RechargeGiftTablesTest : public TestHost {
 protected:
  ~RechargeGiftTablesTest() override {
    ContinueRechargeCfg.reset();
    ContinueRechargeDrawType.reset();
    CumulativeChargeCfg.reset();
    CrossGoldRankActConfig.reset();
    GodLuxuryGiftCfg.reset();
    GodLuxuryGiftCfg2.reset();
    BreakShieldGiftCfg.reset();
    DailyChargeConfig.reset();
    RechargeHaoLiConfig.reset();
    MultiStageRechargeCfg.reset();
  }
};

TEST_F(RechargeGiftTablesTest, TheServerTablesTheRechargeFeaturesRead) {
  auto registry = ShippedServerRegistry();
  for (auto p : {server_path::kCumulativeChargeCfg, server_path::kContinueRechargeConfig, server_path::kCrossGoldRankActConfig})
    ASSERT_TRUE(registry->Require(ServerModule(p)).is_loaded_mark()) << p;
  EXPECT_EQ(RMB_TO_ZS_RATE, 100);

  // The thresholds in row order; row i of the library must ask for exactly need[i].
  const int32_t need[] = {5000, 10000, 20000, 50000, 100000, 150000, 200000, 300000, 500000, 1000000, 2000000, 5000000};
  const auto& lib = CumulativeChargeCfg->awardLib;
  ASSERT_EQ(lib.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(lib[i].needYB, need[i]);
    std::vector<int32_t> effects;
    for (const AwardEntry& a : lib[i].awards) {
      // An entry without an effect is recorded as 0, so it keeps its place and shows up in the
      // comparison instead of shifting the others.
      effects.push_back(a.effect.value_or(0));
      EXPECT_EQ(a.type, 0);
      EXPECT_EQ(a.bind, 1);
    }
    // Comparing whole vectors also fixes the number of awards at six per row.
    EXPECT_EQ(effects, (std::vector<int32_t>{44, 45, 45, 46, 46, 46})) << i + 1;
  }

  const CrossGoldRankActTable& c = *CrossGoldRankActConfig;
  // Gathering the nine type numbers in one vector proves them distinct and in order, and a failure
  // prints all of them.
  EXPECT_EQ((std::vector<int32_t>{c.LoginType, c.FirstChargeType, c.ContinueChargeType, c.TotalChargeType, c.CrossChargeRankType,
                                  c.WishingTreeType, c.ShenMiShopType, c.DailySurprisedType, c.HuoYueDaLiType}),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_EQ(c.ContinueChargeCfg.size(), 5u);
  for (const ContinueChargeRow& r : c.ContinueChargeCfg) EXPECT_EQ(r.zs, 3000);

  const ContinueRechargeTable& r = *ContinueRechargeCfg;
  EXPECT_EQ(r.ActivityContinueDay, 10);
  EXPECT_EQ(r.onlinePlayDay, 3);
  EXPECT_EQ(r.NeedLevel, 1);
  ASSERT_EQ(r.ItemShow.size(), 3u);
  // One effect for each grade, shared by its five preview items: 45 for the first grade, 44 for
  // the other two.
  const int32_t grade_effect[] = {45, 44, 44};
  for (size_t g = 0; g < 3; ++g) {
    ASSERT_EQ(r.ItemShow[g].size(), 5u);
    for (const AwardEntry& a : r.ItemShow[g]) EXPECT_EQ(a.effect, grade_effect[g]) << g + 1;
  }
  EXPECT_EQ(r.RechargeGuft[0].needYB, 1000);
  EXPECT_EQ(*ContinueRechargeDrawType,
            (std::map<std::string, int32_t>{{"NotDraw", 0}, {"CanDraw", 1}, {"AlreadyDraw", 2}}));
}

TEST_F(RechargeGiftTablesTest, TheShippedGiftAndDailyTables) {
  auto registry = ShippedServerRegistry();
  for (auto p : {server_path::kGodLuxuryGiftCfg, server_path::kGodLuxuryGiftCfg2, server_path::kBreakShieldGiftCfg,
                 server_path::kDailyChargeConfig, server_path::kRechargeHaoLiConfig, server_path::kMultiStageRechargeCfg})
    ASSERT_TRUE(registry->Require(ServerModule(p)).is_loaded_mark()) << p;
  // Both gift tables have the same type and must meet the same rules; the raw pointers only borrow
  // them from the globals.
  for (const GodLuxuryGiftTable* t : {GodLuxuryGiftCfg.get(), GodLuxuryGiftCfg2.get()}) {
    ASSERT_EQ(t->gift.size(), 1u);
    EXPECT_EQ(t->gift[0].awards.size(), 6u);
    EXPECT_FALSE(t->gift[0].payRmb.empty());
    EXPECT_EQ(t->rightFashionId.size(), 2u);
    EXPECT_EQ(t->leftFashionId.size(), 2u);
  }
  ASSERT_FALSE(BreakShieldGiftCfg->gift.empty());
  // A row without a price reads as 0 and fails.
  for (const BreakShieldGiftRow& s : BreakShieldGiftCfg->gift) EXPECT_GT(s.payRmb.value_or(0), 0);

  ASSERT_EQ(DailyChargeConfig->size(), 2u);
  for (const DailyChargeSet& set : *DailyChargeConfig) {
    ASSERT_EQ(set.charge.size(), 2u);
    for (const auto& list : set.charge) EXPECT_TRUE(list.size() == 4 || list.size() == 5);
  }
  const RechargeHaoLiTable& h = *RechargeHaoLiConfig;
  // The two activities are told apart by this number, so equal values would mix them up.
  EXPECT_NE(h.ActType.ThreeDayCharge, h.ActType.FixedGearCharge);
  EXPECT_EQ(h.ThreeDayChargeCfg.awardList.size(), 3u);
  EXPECT_EQ(h.ThreeDayChargeCfg.maxOpenDay, 3);
  EXPECT_EQ(h.FixedGearChargeCfg.awardList.size(), 2u);

  const MultiStageRechargeTable& m = *MultiStageRechargeCfg;
  EXPECT_EQ(m.stage, (std::vector<int64_t>{6800, 9800, 19800}));
  ASSERT_EQ(m.list.size(), 3u);
  for (const auto& [stage, rows] : m.list) {
    ASSERT_EQ(rows.size(), 7u) << stage;
    for (size_t d = 0; d < rows.size(); ++d) {
      // Rows stand in day order without gaps: position 0 holds index 1 and position 6 holds index
      // 7.
      EXPECT_EQ(rows[d].index, static_cast<int32_t>(d + 1));
      EXPECT_EQ(rows[d].awards.size(), 2u);
      // Together with the size of 2, this means the keys are exactly 1 and 2.
      EXPECT_TRUE(rows[d].awards.count(1) && rows[d].awards.count(2));
    }
  }
}

TEST_F(RechargeGiftTablesTest, NumberedKeysAreReadByTheirNumberAndOthersRefused) {
  // NumberedKey returns the number after the prefix, with 0 meaning that the key does not fit, so
  // real numbers start at 1.
  EXPECT_EQ(NumberedKey("list3", "list"), 3);
  EXPECT_EQ(NumberedKey("awards12", "awards"), 12);
  // The refused forms are a missing number, zero, a leading zero, a letter, a wrong prefix, a
  // minus sign and a seven-digit number.
  for (const char* bad : {"list", "list0", "list03", "listx", "lis3", "list-1", "list1234567"})
    EXPECT_EQ(NumberedKey(bad, "list"), 0) << bad;

  // The handmade table has one unknown key at the top level and one inside a day row, to show that
  // both are skipped with a log line while the rest still loads.
  TempAssets assets;
  assets.Write(ServerModule(server_path::kMultiStageRechargeCfg), R"({"MultiStageRechargeCfg": {
    "stage": [100, 200], "list2": [{"index": 1, "awards3": [{"type": 0, "id": 5, "count": 1}], "bonus": 1}],
    "extra": 7}})");
  {
    ModuleRegistry registry(assets.root());
    RegisterServerTables(registry);
    ASSERT_TRUE(registry.Require(ServerModule(server_path::kMultiStageRechargeCfg)).is_loaded_mark());
    ASSERT_TRUE(MultiStageRechargeCfg);
    // The number is a map key, not a position: a table with only list2 has no entry 1.
    EXPECT_FALSE(MultiStageRechargeCfg->list.count(1));
    ASSERT_EQ(MultiStageRechargeCfg->list.at(2).size(), 1u);
    EXPECT_EQ(MultiStageRechargeCfg->list.at(2)[0].awards.at(3)[0].id, 5);
    EXPECT_TRUE(LogHas("EveryDayCharge/MultiStageRechargeCfg: key extra is neither stage nor list<n>; skipped"));
    EXPECT_TRUE(LogHas("a day row's key bonus is neither index nor awards<n>; skipped"));
  }

  // A value of the wrong kind fails the table, naming the field.
  assets.Write(ServerModule(server_path::kMultiStageRechargeCfg), R"({"MultiStageRechargeCfg": {"list1": [{"index": "x"}]}})");
  // Drops the table of the first load; otherwise the last check would find the old one and could
  // not show that the failed load left nothing.
  MultiStageRechargeCfg.reset();
  // A new registry has no earlier load of this module to answer with, so the rewritten file is
  // read.
  ModuleRegistry again(assets.root());
  RegisterServerTables(again);
  EXPECT_FALSE(again.Require(ServerModule(server_path::kMultiStageRechargeCfg)).is_loaded_mark());
  EXPECT_FALSE(MultiStageRechargeCfg);
}

}  // namespace
