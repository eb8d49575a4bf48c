// The cross-server gold ranking carnival table as it ships and what its tabs compute.
#include <gtest/gtest.h>

#include "config/server/common_def.h"
#include "config/server/cross_gold_rank_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the shipped carnival table and the helper functions that turn its rows and a player's
// progress into what a tab shows. The fixture loads the table into the global
// CrossGoldRankActConfig, the tests read it through t(), and the destructor clears it again. Where
// the shipped rows do not reach an edge case, a test builds a small table of its own, by hand or
// from JSON, and passes that to the same helpers.
class CrossGoldRankTableTest : public TestHost {
 protected:
  // A constructor cannot hold ASSERT_TRUE, which returns from the function, so a failed load is
  // only recorded here and the test body still runs.
  CrossGoldRankTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kCrossGoldRankActConfig)).is_loaded_mark());
  }
  ~CrossGoldRankTableTest() override { CrossGoldRankActConfig.reset(); }
  // Dereferences the global without a check, so it may be called only while the table is loaded.
  const CrossGoldRankActTable& t() const { return *CrossGoldRankActConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

// Keeps order and duplicates, so comparing two id lists also pins the position of each award.
std::vector<int32_t> Ids(const AwardList& list) {
  std::vector<int32_t> ids;
  for (const AwardEntry& e : list) ids.push_back(e.id);
  return ids;
}

TEST_F(CrossGoldRankTableTest, ShippedTable) {
  ASSERT_TRUE(CrossGoldRankActConfig);
  const int32_t types[] = {t().LoginType, t().FirstChargeType, t().ContinueChargeType, t().TotalChargeType,
                           t().CrossChargeRankType, t().WishingTreeType, t().ShenMiShopType, t().DailySurprisedType,
                           t().HuoYueDaLiType};
  // The nine tab types must be 1 to 9 in exactly the order of the array above; swapping two of
  // them in the table fails here.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(types[i], i + 1);
  EXPECT_EQ(Ids(t().LoginCfg), (std::vector<int32_t>{355, 875, 200, 188, 115, 112}));
  EXPECT_EQ(t().LoginCfg[1].count, 2);
  EXPECT_EQ(t().LoginCfg[5].effect, 46);
  EXPECT_EQ(Ids(t().FirstChargeCfg), (std::vector<int32_t>{698, 214, 121, 37, 50, 29}));
  EXPECT_EQ(t().FirstChargeCfg[3].count, 199);
  for (const AwardEntry& e : t().FirstChargeCfg) EXPECT_EQ(e.bind, 1);

  ASSERT_EQ(t().ContinueChargeCfg.size(), 5u);
  const int32_t first[] = {2472, 716, 717, 718, 719};
  for (size_t i = 0; i < 5; ++i) {
    const ContinueChargeRow& r = t().ContinueChargeCfg[i];
    EXPECT_EQ(r.index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(r.zs, 3000);
    ASSERT_EQ(r.awards.size(), 5u);
    EXPECT_EQ(r.awards[0].id, first[i]);
    // Rows 1 to 3 carry item 2552 in second place, rows 4 and 5 carry 2551.
    EXPECT_EQ(r.awards[1].id, i < 3 ? 2552 : 2551);
    EXPECT_EQ(r.awards[2].effect, i == 0 ? 45 : 46);
  }
  // The image name follows the row's one-based index: element 2 has index 3 and gives touzi_day_3.
  EXPECT_EQ(ContinueChargeImage(t().ContinueChargeCfg[2]), "touzi_day_3");
  EXPECT_EQ(t().WishingTreeCfg.drawAwards.size(), 5u);
  for (size_t i = 1; i < t().WishingTreeCfg.drawAwards.size(); ++i)
    EXPECT_GT(t().WishingTreeCfg.drawAwards[i].count, t().WishingTreeCfg.drawAwards[i - 1].count);
  for (const CrossRankRow& r : t().CrossChargeRankCfg.rankList) EXPECT_LE(r.minRank, r.maxRank);
  EXPECT_FALSE(t().CrossChargeRankCfg.personAward.empty());
}

TEST_F(CrossGoldRankTableTest, LoginRowsAndRechargeStates) {
  // The split goes by position: the first and third awards form the upper row and the rest keep
  // their order in the lower one.
  auto [upper, lower] = CarnivalLoginRows(t().LoginCfg);
  EXPECT_EQ(Ids(upper), (std::vector<int32_t>{355, 200}));
  EXPECT_EQ(Ids(lower), (std::vector<int32_t>{875, 188, 115, 112}));

  // With last 2 and current 3, days 1 and 2 are already taken, day 3 can be claimed and day 4 is
  // out of reach. The last case shows that a claimable day need not directly follow the last one
  // taken: day 3 is open with last 1 and current 3.
  struct Day {
    int32_t day, last, current, state;
  } days[] = {{1, 2, 3, HAD_GET_AWARD}, {2, 2, 3, HAD_GET_AWARD}, {3, 2, 3, CAN_AWARD}, {4, 2, 3, NOT_ENOUGH},
              {1, 0, 1, CAN_AWARD},      {3, 1, 3, CAN_AWARD}};
  for (const Day& d : days)
    EXPECT_EQ(ContinueChargeDayState(d.day, d.last, d.current), d.state) << d.day << "/" << d.last << "/" << d.current;
  // The reminder is on while the current day is ahead of the last claimed one and goes off once
  // they are equal.
  EXPECT_TRUE(ContinueChargeRemind(t(), 2, 3));
  EXPECT_FALSE(ContinueChargeRemind(t(), 3, 3));

  const TotalChargeRow& row = t().TotalChargeCfg[0];
  // Reaching zs exactly is enough and one less is not. A claimed row stays claimed even with a
  // charge of 0, so the claim mark outranks the amount.
  EXPECT_EQ(TotalChargeState(row, 0, row.zs), CAN_AWARD);
  EXPECT_EQ(TotalChargeState(row, 0, row.zs - 1), NOT_ENOUGH);
  EXPECT_EQ(TotalChargeState(row, 1, 0), HAD_GET_AWARD);
}

TEST_F(CrossGoldRankTableTest, RankPlacesAndParticipation) {
  CrossChargeRankConfig cfg;
  cfg.rankList = RowsFromJson<std::vector<CrossRankRow>>(
      R"([{"targetVal": 300000, "minRank": 1, "maxRank": 1}, {"targetVal": 200000, "minRank": 2, "maxRank": 2},
          {"targetVal": 100000, "minRank": 3, "maxRank": 10}])");
  cfg.personCharge = 3000;
  using P = std::vector<std::optional<size_t>>;
  // Below place 1's target: place 1 stays empty and the same player is matched against place 2.
  EXPECT_EQ(CarnivalRankPlaces(cfg, {250000, 120000}), (P{std::nullopt, 0, 1}));
  // 400000 takes place 1, 300000 meets the 200000 of place 2, and 90000 misses the 100000 of the
  // third row. The result holds player indexes, one entry per row of rankList, although the third
  // row spans ranks 3 to 10.
  EXPECT_EQ(CarnivalRankPlaces(cfg, {400000, 300000, 90000}), (P{0, 1, std::nullopt}));
  EXPECT_EQ(CarnivalRankPlaces(cfg, {}), (P{std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_TRUE(CarnivalPersonAwardClaimable(cfg, false, 3000));
  EXPECT_FALSE(CarnivalPersonAwardClaimable(cfg, false, 2999));
  EXPECT_FALSE(CarnivalPersonAwardClaimable(cfg, true, 99999));
}

TEST_F(CrossGoldRankTableTest, WishingTreeBar) {
  WishingTreeConfig cfg;
  for (int c : {10, 50, 100, 200, 500}) cfg.drawAwards.push_back({c, {}});
  // Progress is linear between milestones, not over the whole bar. 30 draws lie halfway between 10
  // (12%) and 50 (34%), giving 23; 350 lie halfway between 200 (78%) and 500 (100%), giving 89.
  // Past the last milestone the bar stays at 100.
  const std::pair<int64_t, double> bar[] = {{0, 0},     {5, 6},      {10, 12},   {30, 23},
                                            {50, 34},   {200, 78},   {350, 89},  {500, 100}, {9999, 100}};
  for (auto [draws, percent] : bar) EXPECT_DOUBLE_EQ(WishProgressPercent(cfg, draws), percent) << draws;
  EXPECT_TRUE(WishMilestoneClaimable(cfg.drawAwards[1], 50, false));
  EXPECT_FALSE(WishMilestoneClaimable(cfg.drawAwards[1], 49, false));
  EXPECT_FALSE(WishMilestoneClaimable(cfg.drawAwards[1], 60, true));
  WishingTreeConfig same;  // two milestones at one count never divide by zero
  // The stretch between the two milestones has no width. 5 draws are half of the first stretch, so
  // 6, and 10 draws reach both milestones at once, so the bar shows the second one's 34.
  same.drawAwards = {{10, {}}, {10, {}}};
  EXPECT_DOUBLE_EQ(WishProgressPercent(same, 5), 6);
  EXPECT_DOUBLE_EQ(WishProgressPercent(same, 10), 34);
}

TEST_F(CrossGoldRankTableTest, SurpriseShopAndLiveness) {
  EXPECT_TRUE(DailySurpriseGroups(t(), 0).empty()) << "a day outside every range: an empty tab";
  EXPECT_TRUE(DailySurpriseGroups(t(), 99).empty());
  auto day2 = DailySurpriseGroups(t(), 2);
  ASSERT_EQ(day2.size(), 2u);
  EXPECT_EQ(DailySurpriseGroups(t(), 5).size(), 1u);

  // The last row whose range holds the day wins.
  CrossGoldRankActTable over;
  over.DailySurprisedCfg = RowsFromJson<std::vector<DailySurprisedRow>>(
      R"([{"minDay": 1, "maxDay": 9, "giftCfg": [[{"price": 1}]]}, {"minDay": 3, "maxDay": 4, "giftCfg": [[{"price": 2}], [{"price": 3}]]}])");
  // Day 3 lies in both ranges and takes the two groups of the second row; day 5 lies only in 1 to
  // 9 and takes the single group of the first.
  EXPECT_EQ(DailySurpriseGroups(over, 3).size(), 2u);
  EXPECT_EQ(DailySurpriseGroups(over, 5).size(), 1u);

  const auto& group = day2[0];
  ASSERT_EQ(group.size(), 3u);
  // The second argument moves through the tiers: 0 gives the first, 2 the third, and 3, past the
  // end, keeps showing the third but marked sold out. The result points into the group itself, so
  // the group must outlive it; day2 does that here.
  EXPECT_EQ(DailySurpriseTier(group, 0).tier, &group[0]);
  EXPECT_FALSE(DailySurpriseTier(group, 0).sold_out);
  EXPECT_EQ(DailySurpriseTier(group, 2).tier, &group[2]);
  EXPECT_EQ(DailySurpriseTier(group, 3).tier, &group[2]);
  EXPECT_TRUE(DailySurpriseTier(group, 3).sold_out);
  EXPECT_EQ(DailySurpriseTier({}, 0).tier, nullptr);

  const ShenMiShopRow& goods = t().ShenMiShopCfg[0];
  ASSERT_TRUE(goods.limitCount);
  // What is left never drops below zero, even with four more than the limit passed in.
  EXPECT_EQ(ShenMiShopLeft(goods, 1), *goods.limitCount - 1);
  EXPECT_EQ(ShenMiShopLeft(goods, *goods.limitCount + 4), 0);
  EXPECT_FALSE(t().ShenMiShopCfg.back().limitCount) << "the shipped table holds goods without a limit";
  const std::pair<int32_t, int32_t> icons[] = {{0, 1}, {1, 1}, {2, 3}, {5, 3}};
  for (auto [type, icon] : icons) {
    ShenMiShopRow r;
    r.type = type;
    EXPECT_EQ(ShenMiShopCurrencyIcon(r), icon) << type;
  }

  const HuoYueRow& task = t().HuoYueDaLiCfg.list[0];
  EXPECT_TRUE(HuoYueClaimable(task, task.value, false));
  EXPECT_FALSE(HuoYueClaimable(task, task.value - 1, false));
  EXPECT_FALSE(HuoYueClaimable(task, task.value, true));
}

}  // namespace
