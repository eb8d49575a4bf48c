// The back-office activity tables as they ship and what the activity pages compute from them.
#include <gtest/gtest.h>

#include <vector>

#include "config/server/backstage_act_tables.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads both activity tables before each test body and empties the globals after it. Tests that
// change a row or a list work on a copy.
class BackstageActTablesTest : public TestHost {
 protected:
  BackstageActTablesTest() : registry_(ShippedServerRegistry()) {
    // Google Test's ASSERT macros cannot be used in a constructor, so a failed load is only
    // recorded here and the test body still runs. That is why the shipped-table tests assert the
    // pointer before they read through it.
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kBackstageAct1Config)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kBackstageAct4Config)).is_loaded_mark());
  }
  ~BackstageActTablesTest() override {
    BackstageAct1Config.reset();
    BackstageAct4Config.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

// Reduces an award list to {id, count, effect} triples so that a whole list compares in one line,
// with a missing effect read as 0. On the way it checks what the triples leave out: each entry
// must have type 0 and bind 1.
std::vector<std::vector<int32_t>> Gifts(const AwardList& list) {
  std::vector<std::vector<int32_t>> out;
  for (const AwardEntry& e : list) {
    EXPECT_EQ(e.type, 0);
    EXPECT_EQ(e.bind, 1);
    out.push_back({e.id, e.count, e.effect.value_or(0)});
  }
  return out;
}
using G = std::vector<std::vector<int32_t>>;

TEST_F(BackstageActTablesTest, ShippedOnlineAndDiscountSet) {
  ASSERT_TRUE(BackstageAct1Config);
  const BackstageAct1Table& t = *BackstageAct1Config;
  EXPECT_EQ(t.OnlineAwardType, 1);
  EXPECT_EQ(t.CondTurntableType, 5);
  ASSERT_EQ(t.OnlineAwardCfg.size(), 4u);
  // Seconds online for each row: 30, 60, 120 and 240 minutes.
  const int32_t online[] = {1800, 3600, 7200, 14400};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.OnlineAwardCfg[i].index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(t.OnlineAwardCfg[i].targetVal, online[i]);
    EXPECT_EQ(t.OnlineAwardCfg[i].limit, 1);
  }
  EXPECT_EQ(Gifts(t.OnlineAwardCfg[1].awards), (G{{502, 1, 44}, {352, 10, 45}, {37, 20, 46}, {120, 10, 45}, {100, 5, 46}}));

  const TimelimitDiscountConfig& d = t.TimelimitDiscountCfg;
  EXPECT_EQ(d.refreshTime, 7200);
  EXPECT_EQ(d.refreshYb, 88);
  EXPECT_EQ(d.limitCount, 3);
  ASSERT_EQ(d.list.size(), 8u);
  // Each column is a base plus the position. Row 4 (i = 3) costs 5003 instead of 15003, may be
  // bought 11 times and has discount 4.
  for (size_t i = 0; i < 8; ++i) {
    const DiscountGoodsRow& g = d.list[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(g.index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(g.type, 3);
    EXPECT_EQ(g.price, static_cast<int32_t>(5000 + i));
    EXPECT_EQ(g.oldPrice, static_cast<int32_t>(15000 + i));
    EXPECT_EQ(g.limitCount, static_cast<int32_t>(8 + i));
    EXPECT_EQ(g.discount, static_cast<int32_t>(i + 1));
    EXPECT_EQ(g.prob, 10);
  }
  EXPECT_EQ(Gifts(d.list[3].item), (G{{166, 2, 44}}));
  EXPECT_GT(t.payScore, 0);

  // The rebate wheel's four grades and the turntable's award library, each for gear 1 and 2;
  // the library's slots over two personal libraries, one slot for one sex only.
  ASSERT_EQ(t.YBRebateCfg.size(), 2u);
  ASSERT_EQ(t.YBRebateCfg[0].config.size(), 4u);
  // Checked fatally because the next line reads consume[0].
  ASSERT_FALSE(t.YBRebateCfg[0].config[0].consume.empty());
  // Both gears are compared at their first grade, where gear 1 must cost less than gear 2.
  EXPECT_LT(t.YBRebateCfg[0].config[0].consume[0].count, t.YBRebateCfg[1].config[0].consume[0].count);
  EXPECT_FALSE(t.YBRebateCfg[0].config[3].drawAward.empty());
  ASSERT_EQ(t.CondTurntableCfg.size(), 2u);
  for (const CondTurntableGear& g : t.CondTurntableCfg) {
    EXPECT_GT(g.onceValue, 0);
    ASSERT_EQ(g.personal.lib.size(), 2u);
    // Both counters start again for each gear and run over its two libraries together, so the
    // limits of 6 to 11 slots and the single one-sex slot hold per gear, not per library.
    size_t slots = 0, one_sex = 0;
    for (const auto& lib : g.personal.lib)
      for (const CondTurntableSlot& slot : lib) {
        ++slots;
        // All slots of one library must carry the same LibID, so the first slot's serves as the
        // reference.
        EXPECT_EQ(slot.LibID, lib.front().LibID);
        // A slot without a sex, or with sex 0, is open to both and adds nothing; any other value
        // adds 1.
        one_sex += slot.sex.value_or(0) != 0;
      }
    EXPECT_GE(slots, 6u);
    EXPECT_LE(slots, 11u);
    EXPECT_EQ(one_sex, 1u);
  }

  // The special-offer gifts: three gifts, one row per purchase tier (three, three and two),
  // each tier priced by its first cost.
  struct Tier {
    // Here index is the gift and subIndex the tier within it, both counted from 1.
    int32_t index, subIndex, price;
  };
  const std::vector<Tier> tiers = {{1, 1, 68},  {1, 2, 128}, {1, 3, 198}, {2, 1, 128},
                                   {2, 2, 198}, {2, 3, 328}, {3, 1, 328}, {3, 2, 648}};
  // Fatal, because the loop indexes the rows by the length of tiers.
  ASSERT_EQ(t.DiscountGiftCfg.size(), tiers.size());
  for (size_t i = 0; i < tiers.size(); ++i) {
    const DiscountGiftRow& g = t.DiscountGiftCfg[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(g.index, tiers[i].index);
    EXPECT_EQ(g.subIndex, tiers[i].subIndex);
    ASSERT_FALSE(g.consumes.empty());
    EXPECT_EQ(g.consumes[0].count, tiers[i].price);
    // The struck-out price is three times the real one: 68 gives 204 and 648 gives 1944.
    EXPECT_EQ(g.originalPrice, tiers[i].price * 3);
    EXPECT_FALSE(g.awards.empty());
  }
}

TEST_F(BackstageActTablesTest, ShippedFestivalSet) {
  ASSERT_TRUE(BackstageAct4Config);
  const BackstageAct4Table& t = *BackstageAct4Config;
  EXPECT_EQ(t.LimitedBuyShopType, 6);
  EXPECT_EQ(t.DayLoginCfg.size(), 7u);
  EXPECT_EQ(t.CumulativeRechargeCfg.size(), 7u);
  EXPECT_EQ(t.CumulativeConsumeCfg.size(), 7u);
  EXPECT_EQ(t.RechargeRankCfg.size(), 3u);
  EXPECT_EQ(t.ConsumeRankCfg.size(), 3u);
  // The five lists share one row type, so pointers to them let a single loop check that indexes
  // run from 1 without gaps and that each row can be claimed once.
  for (const auto* list : {&t.DayLoginCfg, &t.CumulativeRechargeCfg, &t.CumulativeConsumeCfg, &t.RechargeRankCfg,
                           &t.ConsumeRankCfg}) {
    for (size_t i = 0; i < list->size(); ++i) {
      EXPECT_EQ((*list)[i].index, static_cast<int32_t>(i + 1));
      EXPECT_EQ((*list)[i].limit, 1);
    }
  }
  // Login rows have no amount to reach; the gift is picked by day instead, as DayLoginGift shows
  // below.
  for (const BackstageRow& r : t.DayLoginCfg) EXPECT_EQ(r.targetVal, 0);
  for (const auto* list : {&t.RechargeRankCfg, &t.ConsumeRankCfg})
    for (const BackstageRow& r : *list) {
      EXPECT_EQ(r.targetVal, 64800);
      EXPECT_EQ(r.maxRankCnt, 1);
    }
  // Both arrays follow row order. The two lists agree at 600, 3000 and 100000 and differ in
  // between.
  const int32_t recharge[] = {600, 3000, 9800, 12800, 32800, 64800, 100000};
  const int32_t consume[] = {600, 3000, 10000, 20000, 30000, 50000, 100000};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(t.CumulativeRechargeCfg[i].targetVal, recharge[i]);
    EXPECT_EQ(t.CumulativeConsumeCfg[i].targetVal, consume[i]);
  }
  EXPECT_EQ(Gifts(t.DayLoginCfg[6].awards), (G{{354, 5, 44}, {502, 1, 44}, {352, 10, 45}, {37, 30, 45}, {100, 5, 46}}));
  EXPECT_EQ(Gifts(t.CumulativeRechargeCfg[2].awards), (G{{93, 1, 44}, {107, 20, 44}, {117, 20, 45}, {37, 88, 45}, {29, 10, 45}}));
  EXPECT_EQ(Gifts(t.CumulativeConsumeCfg[6].awards), (G{{3151, 1, 44}, {1782, 1, 44}, {38, 10, 45}, {360, 199, 45}, {353, 10, 45}}));
  EXPECT_EQ(Gifts(t.ConsumeRankCfg[1].awards), (G{{3866, 1, 44}, {169, 1, 44}, {360, 300, 45}, {44, 10, 45}}));
  // The list is flat pairs of first and last day, one pair per tab from tab 1. Tab t reads
  // positions 2t-2 and 2t-1: tab 1 has days 0 to 7, tabs 2 and 3 days 1 to 2, tabs 4 and 5 days 3
  // to 4. Ten numbers make five pairs, so tab 6 has none.
  EXPECT_EQ(t.SubActOpenDay, (std::vector<int32_t>{0, 7, 1, 2, 1, 2, 3, 4, 3, 4}));
}

TEST_F(BackstageActTablesTest, TabsByActivityDay) {
  const auto& days = BackstageAct4Config->SubActOpenDay;
  struct Case {
    int32_t open_day;
    // Position t - 1 holds the answer for tab t, so the sixth column is the tab without a pair and
    // is false in each case.
    bool open[6];
  } cases[] = {
      {0, {true, false, false, false, false, false}},
      {1, {true, true, true, false, false, false}},
      {4, {true, false, false, true, true, false}},
      {7, {true, false, false, false, false, false}},
      {8, {false, false, false, false, false, false}},
  };
  // Both ends of a window count as open: day 4 still shows tabs 4 and 5, and day 7 still shows tab
  // 1, while day 8 shows nothing.
  for (const Case& c : cases)
    for (int32_t t = 1; t <= 6; ++t) EXPECT_EQ(SubActTabOpen(days, t, c.open_day), c.open[t - 1]) << c.open_day << "/" << t;
  EXPECT_FALSE(SubActDays(days, 6)) << "the limited shop has no pair";
  EXPECT_FALSE(SubActDays(days, 0));

  // Day 1 of the recharge ranking (days 1-2): today's rest plus one more day.
  const int64_t now = 1000000, today_end = now + 3600, act_end = now + 10 * 86400;
  EXPECT_EQ(SubActCountdown(days, 3, 1, now, today_end, act_end), 3600 + 86400);
  // On the last day of the window no full day is added, only the rest of today.
  EXPECT_EQ(SubActCountdown(days, 3, 2, now, today_end, act_end), 3600);
  // Day 5 lies three days past the last day, so the sum would be 3600 - 3 * 86400 = -255600 before
  // the floor.
  EXPECT_EQ(SubActCountdown(days, 3, 5, now, today_end, act_end), 0) << "past its window: floored at 0";
  EXPECT_EQ(SubActCountdown(days, 6, 1, now, today_end, act_end), 10 * 86400) << "no pair: the activity's end";

  // No login row at position 0 or past the seventh day: row 1's gift.
  const auto& login = BackstageAct4Config->DayLoginCfg;
  // Addresses are compared, so the result is a pointer into the list that was passed in and is
  // valid only as long as that list is.
  EXPECT_EQ(DayLoginGift(login, 0), &login[0]);
  EXPECT_EQ(DayLoginGift(login, 3), &login[2]);
  EXPECT_EQ(DayLoginGift(login, 8), &login[0]);
  // With an empty list there is no row 1 to fall back on, so callers must expect null.
  EXPECT_EQ(DayLoginGift({}, 1), nullptr);
}

TEST_F(BackstageActTablesTest, CumulativeTargetsAndRankings) {
  const auto& rows = BackstageAct4Config->CumulativeRechargeCfg;
  // The pairs are row index and claimed flag, and 9800 is the progress. Row 1 is claimed and moves
  // behind all the others. Row 3 has an explicit 0 and row 2 no entry at all, and both count as
  // unclaimed. Row 4 needs 12800 and is short.
  auto list = ThresholdRowList(rows, {{1, 1}, {3, 0}}, 9800);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const auto& s : list) got.emplace_back(s.row->index, s.state);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{2, CAN_AWARD}, {3, CAN_AWARD}, {4, NOT_ENOUGH},
                                                           {5, NOT_ENOUGH}, {6, NOT_ENOUGH}, {7, NOT_ENOUGH},
                                                           {1, HAD_GET_AWARD}}))
      << "progress equal to targetVal (9800) is claimable";

  const auto& places = BackstageAct4Config->RechargeRankCfg;
  using P = std::vector<std::optional<size_t>>;
  // The result has one slot per place and holds the position of the candidate who takes it, or
  // nothing. With no candidates it still has three slots.
  EXPECT_EQ(FillRankPlaces(places, {}), (P{std::nullopt, std::nullopt, std::nullopt}));
  // The target is 64800, so 64799 misses by one and 64800 in the next case is enough.
  EXPECT_EQ(FillRankPlaces(places, {64799, 10}), (P{std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(FillRankPlaces(places, {100000, 64800, 500}), (P{0, 1, std::nullopt}));
  // A place whose target the candidate misses stays empty; the candidate is tried at the next.
  std::vector<BackstageRow> rising = places;
  rising[0].targetVal = 200000;
  // 100000 misses the first place's 200000 but meets 64800 at the second, and 70000 then takes the
  // third.
  EXPECT_EQ(FillRankPlaces(rising, {100000, 70000}), (P{std::nullopt, 0, 1}));
}

TEST_F(BackstageActTablesTest, OnlineShopAndTurntable) {
  const auto& online = BackstageAct1Config->OnlineAwardCfg;
  // 100.5 seconds have passed since the start and 1700 were already counted. The sum 1800.5 loses
  // its fraction.
  EXPECT_EQ(OnlineSeconds(1100.5, 1000.0, 1700), 1800);
  // The second argument is how often the row was claimed. Row 1 needs 1800 seconds and allows one
  // claim, so reaching the time exactly is enough, while one earlier claim refuses it however long
  // the player stays.
  EXPECT_TRUE(OnlineAwardClaimable(online[0], 0, 1800));
  EXPECT_FALSE(OnlineAwardClaimable(online[0], 1, 99999));
  EXPECT_FALSE(OnlineAwardClaimable(online[1], 0, 3599));
  std::vector<std::string> images;
  // The image name ends in the row's minutes, targetVal / 60: 14400 seconds give online_time_240.
  for (const auto& r : online) images.push_back(OnlineAwardImage(r));
  EXPECT_EQ(images, (std::vector<std::string>{"online_time_30", "online_time_60", "online_time_120", "online_time_240"}));

  // A copy, because the item list is replaced further down. Its purchase limit is 8, so 3 bought
  // leaves 5 and 20 bought gives 0 instead of -12.
  DiscountGoodsRow row = BackstageAct1Config->TimelimitDiscountCfg.list[0];
  EXPECT_EQ(DiscountPurchasesLeft(row, 3), 5);
  EXPECT_EQ(DiscountPurchasesLeft(row, 8), 0);
  EXPECT_EQ(DiscountPurchasesLeft(row, 20), 0);
  ASSERT_TRUE(DiscountGoodsItem(row, 2));
  EXPECT_EQ(DiscountGoodsItem(row, 2)->id, 502);
  // An entry for the player's own profession wins, so profession 2 gets id 12. Profession 3 has no
  // entry and gets the one with job 0, id 13.
  row.item = RowsFromJson<AwardList>(R"([{"id": 11, "job": 1}, {"id": 12, "job": 2}, {"id": 13, "job": 0}])");
  EXPECT_EQ(DiscountGoodsItem(row, 2)->id, 12);
  EXPECT_EQ(DiscountGoodsItem(row, 3)->id, 13);
  row.item.clear();
  EXPECT_EQ(DiscountGoodsItem(row, 1), nullptr);

  const int32_t pay = BackstageAct1Config->payScore;
  // Only whole multiples of the price count: one point short of four draws gives three. The score
  // is built from the shipped price, so the check holds for whatever positive price the table has.
  EXPECT_EQ(CondTurntableDraws(pay * 3 + pay - 1, pay), 3);
  EXPECT_EQ(CondTurntableDraws(pay - 1, pay), 0);
  EXPECT_EQ(CondTurntableDraws(500, 0), 0) << "no price: no draws, never a division by zero";
  // A negative score gives 0 draws, not a negative number.
  EXPECT_EQ(CondTurntableDraws(-5, pay), 0);
}

}  // namespace
