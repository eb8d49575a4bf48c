// The first-recharge model over the shipped table: the states before any message, the day
// awards by open-server day and claim word, the offer's end, the further gears' states and
// claim entries, the award lists, the showcase and the remaining-tip text, and a missing table.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "charge_first_host.h"
#include "config/server/first_charge_table.h"

namespace {

// Checks the model's answers by writing messages straight into it instead of injecting them
// through the sink, so no frame has to run between a store and its checks. The fixture's host
// supplies the clock, the open-server day, the icon bit and the loaded table. Each table-driven
// test sets the open day first, then stores a message, then reads the getters, so the answers are
// counted against that case's day. The cases of one test share one model, so they also show that a
// later message replaces what an earlier one left.
class ChargeFirstModel : public ChargeFirstHost {
 protected:
  std::vector<int> Statuses() {
    return {data().GetFirstChargeStatus(1), data().GetFirstChargeStatus(2), data().GetFirstChargeStatus(3)};
  }
  // The day awards and the further gears are two separate stores fed by the same message. Leaving
  // one out would let its getters answer from the previous case.
  void Store(const SCFirstChargeInformation& m) {
    data().SetChargeInfo(m);
    data().SetGearInfo(m);
  }
};

TEST_F(ChargeFirstModel, BeforeAnyMessage) {
  const ChargeFirstData& m = data();
  EXPECT_EQ(m.GetChargeFlags(), 0);
  // A flag word of 0 still counts as a running offer; the value 2 is what closes the icon in the
  // offer-over test.
  EXPECT_TRUE(m.GetFirstChargeIconOpen());
  EXPECT_TRUE(m.IsChargeFirstOpen()) << "the empty status list has no entry 1: the icon bit alone decides";
  SetIconOpen(false);
  EXPECT_FALSE(m.IsChargeFirstOpen());
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(m.GetFirstChargeRemindNum(), 0);
  EXPECT_EQ(m.GetTipTime(), 0);
  EXPECT_EQ(m.GetTodayFirstLogin(), 1);
  EXPECT_EQ(m.GetIsFirstLogin(), 1);
  EXPECT_FALSE(m.GetIsOpenTip());
  EXPECT_EQ(m.GetCurDayIndex(), 1);
  EXPECT_EQ(m.GetFirstChargeOnesStatus(1, 1), ChargeFirstData::kGearShort) << "nothing counted below gear 1's 3000";
}

// The day awards by the open-server day, the recharge's day and the claim word.
TEST_F(ChargeFirstModel, DayAwardsUnlockOneADayFromTheRechargeDay) {
  // In the claim word, day d is bit d-1. A status is 0 for not reached, 1 for taken and 2 for
  // claimable. The reminder is a yes or no, not a count: three claimable days still give 1.
  struct Case {
    const char* what;
    int open_days, charge_day;
    uint32_t claimed;
    std::vector<int> statuses;
    int remind;
  };
  // Days reached are open day - recharge day + 1: open day 2 with a recharge on day 1 reaches two
  // days. The formula alone would give 9 for a recharge day of -5 on open day 3, so that row pins
  // the separate rule that a negative day reaches nothing.
  const Case cases[] = {
      {"recharged today", 1, 1, 0, {2, 0, 0}, 1},
      {"one day change later", 2, 1, 0, {2, 2, 0}, 1},
      {"two day changes later", 3, 1, 0, {2, 2, 2}, 1},
      {"day 1 taken, day 2 reached", 2, 1, 0b001, {1, 2, 0}, 1},
      {"day 1 taken, day 2 not reached", 1, 1, 0b001, {1, 0, 0}, 0},
      {"all taken", 3, 1, 0b111, {1, 1, 1}, 0},
      {"days 4 and later are ignored", 1, 1, 0b1111000, {2, 0, 0}, 1},
      {"the walk ends past day 3", 1, 1, 0b1001, {1, 0, 0}, 0},
      {"a negative recharge day reaches nothing", 3, -5, 0, {0, 0, 0}, 0},
      {"a recharge day in the future reaches nothing", 1, 3, 0, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOpenDays(c.open_days);
    Store(Recharged(c.charge_day, c.claimed));
    EXPECT_EQ(Statuses(), c.statuses);
    EXPECT_EQ(data().GetFirstChargeRemindNum(), c.remind);
  }
}

TEST_F(ChargeFirstModel, TheOfferOverClosesTheIconAndShowsOnlyWhatWasTaken) {
  // By open day 3 all three days are reached, so the zeros for days 1 and 3 come from the flag
  // word 2 and not from waiting.
  SetOpenDays(3);
  SCFirstChargeInformation over = Recharged(1, 0b010);
  over.nChargeFlags = 2;
  Store(over);
  EXPECT_FALSE(data().GetFirstChargeIconOpen());
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(data().GetFirstChargeRemindNum(), 0);
  EXPECT_TRUE(data().IsChargeFirstOpen()) << "not all three taken";
  // All three taken: closed whatever the flags and the icon bit say.
  for (int flags : {0, 1, 2}) {
    SCFirstChargeInformation taken = Recharged(1, 0b111);
    taken.nChargeFlags = flags;
    Store(taken);
    EXPECT_FALSE(data().IsChargeFirstOpen()) << flags;
  }
}

TEST_F(ChargeFirstModel, FurtherGearsByCountedRechargeDaysAndClaimEntries) {
  // The fields second and third hold the open-server days on which gears 1 and 2 began, one off
  // from the gear numbers; 0 means not begun. Here ones checks the recharged amount before
  // anything else, while money looks at the begin day and claim bit and ignores the amount, which
  // is why the two differ in the rows below an amount.
  struct Case {
    const char* what;
    int open_days;
    int64_t count;
    int second, third;
    uint32_t state;
    int gear, day;
    std::optional<int> ones, money;
  };
  using D = ChargeFirstData;
  // Claim entries run through three days per gear: entry = (gear - 1) * 3 + day, stored in bit
  // entry - 1. Gear 2 day 1 is entry 4, so its bit is 1u << 3.
  const Case cases[] = {
      {"below gear 1's amount, whatever the bit", 3, 2999, 1, 0, 0b1, 1, 1, D::kGearShort, D::kMoneyClaimed},
      {"amount reached, gear not begun", 3, 3000, 0, 0, 0, 1, 1, D::kGearLocked, D::kMoneyLocked},
      {"gear 1 day 1 claimable", 1, 3000, 1, 0, 0, 1, 1, D::kGearClaimable, D::kMoneyClaimable},
      {"gear 1 day 1 claimed (entry 1)", 1, 3000, 1, 0, 0b1, 1, 1, D::kGearClaimed, D::kMoneyClaimed},
      {"gear 1 day 2 not reached", 1, 3000, 1, 0, 0, 1, 2, D::kGearLocked, D::kMoneyLocked},
      {"gear 1 day 3 is entry 3", 3, 3000, 1, 0, 1u << 2, 1, 3, D::kGearClaimed, D::kMoneyClaimed},
      {"gear 2 day 1 is entry 4", 1, 9800, 0, 1, 1u << 3, 2, 1, D::kGearClaimed, D::kMoneyClaimed},
      {"entry 4 is not gear 1's", 1, 9800, 1, 1, 1u << 3, 1, 1, D::kGearClaimable, D::kMoneyClaimable},
      {"gear 2 below its amount", 1, 9799, 0, 1, 0, 2, 1, D::kGearShort, D::kMoneyClaimable},
      {"a gear begun in the future", 1, 9800, 0, 3, 0, 2, 1, D::kGearLocked, D::kMoneyLocked},
      {"no gear 3", 3, 99999, 1, 1, 0, 3, 1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOpenDays(c.open_days);
    SCFirstChargeInformation m;
    m.charge_count = c.count;
    m.secondStateTime = c.second;
    m.thirdStageTime = c.third;
    m.getState = c.state;
    Store(m);
    EXPECT_EQ(data().GetFirstChargeOnesStatus(c.gear, c.day), c.ones);
    EXPECT_EQ(data().getChargeMoneyState(c.gear, c.day), c.money);
  }
  EXPECT_EQ(data().getCurNeedMoney(1, 1), 3000);
  EXPECT_EQ(data().getCurNeedMoney(2, 3), 9800);
  // An unknown gear or day answers 0, so a 0 here means there is no such row.
  EXPECT_EQ(data().getCurNeedMoney(3, 1), 0);
  EXPECT_EQ(data().getCurNeedMoney(1, 4), 0);
}

TEST_F(ChargeFirstModel, AwardListsShowcaseAndTipText) {
  auto ids = [](const std::vector<CommonFunc::AwardData>& list) {
    std::vector<int> out;
    for (const auto& a : list) out.push_back(a.id);
    return out;
  };
  EXPECT_EQ(ids(data().GetFirstChargeRewardData(1, 1)), (std::vector<int>{11041, 701, 107, 600}));
  EXPECT_EQ(ids(data().GetFirstChargeRewardData(1, 2)), (std::vector<int>{703, 107, 600})) << "page p reads gear p";
  // The arguments are gear, then day, the reverse of GetFirstChargeRewardData, which takes the day
  // first and the page second.
  EXPECT_EQ(ids(ChargeFirstData::GetGearRewardData(1, 3)), (std::vector<int>{702, 712, 610}));
  EXPECT_TRUE(data().GetFirstChargeRewardData(4, 1).empty());
  EXPECT_TRUE(data().GetFirstChargeRewardData(1, 3).empty()) << "no gear 3";

  using P = ChargeFirstData::ShowPair;
  std::vector<P> day1 = data().GetFirstShowEffectID(1);
  EXPECT_EQ(day1, (std::vector<P>{{6101, ChargeFirstData::TypeCloth}, {6, ChargeFirstData::TypeHead}}));
  day1.clear();
  EXPECT_EQ(data().GetFirstShowEffectID(1).size(), 2u) << "every call a new list";
  EXPECT_TRUE(data().GetFirstShowEffectID(4).empty());

  // The tip: hours, minutes and seconds left, the days left out; "0" once it is over.
  SCFirstChargeInformation tip;
  // The time left is 93784 seconds; dropping the whole day leaves 7384, which reads 02:03:04.
  tip.firstChargeTipsTime = static_cast<int64_t>(kNow) + kDay + 2 * 3600 + 3 * 60 + 4;
  Store(tip);
  EXPECT_EQ(data().FlushRemainTime(), "02:03:04");
  tip.firstChargeTipsTime = static_cast<int64_t>(kNow) - 5;
  Store(tip);
  EXPECT_EQ(data().FlushRemainTime(), "0");
}

TEST_F(ChargeFirstModel, WithoutTheTableTheListsAreEmpty) {
  FirstChargeConfig.reset();
  SetOpenDays(1);
  SCFirstChargeInformation m = Recharged(1);
  // The count is above both gears' amounts and gear 1 has begun today, so the locked answer below
  // can come only from the missing row.
  m.charge_count = 99999;
  m.secondStateTime = 1;
  Store(m);
  EXPECT_EQ(ChargeFirstData::GetFirstChargeAwardConfig(), nullptr);
  EXPECT_EQ(ChargeFirstData::GetFirstChargeChargeAwardConfig(), nullptr);
  EXPECT_EQ(ChargeFirstData::GetFirstChargeEffectConfig(), nullptr);
  EXPECT_TRUE(data().GetFirstChargeRewardData(1, 1).empty());
  EXPECT_TRUE(data().GetFirstShowEffectID(1).empty());
  EXPECT_EQ(data().GetFirstChargeOnesStatus(1, 1), ChargeFirstData::kGearLocked) << "no row: nothing to claim";
  EXPECT_EQ(data().GetFirstChargeStatus(1), ChargeFirstData::kDayClaimable) << "the day awards do not need the table";
}

}  // namespace
