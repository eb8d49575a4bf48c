// The cloud purchase records: the winning numbers split by prize tier in the winners' order, the
// player's numbers (none behind a "-"), the purchases left today (never below 0) and the second
// page's day config and joined numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common_new_activity/festival_cloud_purchase_records.h"

namespace cloud_purchase_records_test {

// Tests the step between the server's record and the pages, without making a page. The tier split
// is called directly; the rest stores a record and a config and reads the record built from them.
// The built record depends on the config and, for the second page, on the open day, so a test can
// change the day alone and build again.
class CloudPurchaseRecords : public FestivalPageFixture {
 protected:
  const std::string kView3 = ViewName::CommonNewActivityView3;
  // The daily limit is a parameter so that two days of a list can be told apart by the purchases
  // left.
  static CloudPurchaseConfig Lottery(int32_t per_day = 5) {
    return {.dayMaxBuyCount = per_day, .buyNeedYB = 100, .peopleNum = {1, 2, 3}, .remSecOpenAward = 120};
  }
};

TEST_F(CloudPurchaseRecords, WinningNumbersGoToTheTiersInTheWinnersOrder) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string win;
    std::vector<int32_t> people;
    V tiers;
  };
  // Numbers are dealt from the left, each tier taking up to its count of winners. With two
  // numbers, 11 fills the first tier and 12 half of the second. A tier of no winners takes none,
  // so 12 and 13 pass on to the third. Empty pieces between separators are not numbers.
  const Case cases[] = {
      {"six numbers for 1, 2 and 3 winners", "11|12|13|14|15|16", {1, 2, 3}, {"11", "12,13", "14,15,16"}},
      {"two numbers", "11|12", {1, 2, 3}, {"11", "12", ""}},
      {"no numbers", "", {1, 2, 3}, {"", "", ""}},
      {"only separators", "||", {1, 2, 3}, {"", "", ""}},
      {"a tier of no winners", "11|12|13", {1, 0, 2}, {"11", "", "12,13"}},
  };
  for (const Case& c : cases) EXPECT_EQ(festival_cloud_purchase::TierNumbers(c.win, c.people), c.tiers) << c.what;
}

TEST_F(CloudPurchaseRecords, TheRecordCountsPurchasesLeftAndThePlayersNumbers) {
  struct Case {
    const char* what;
    FestivalCloudPurchaseRecord record;
    int32_t left;
    std::vector<std::string> mine;
  };
  // The field nCurBuyCount changes its meaning on the way: in the stored record it counts
  // purchases made, in the built one purchases left. So 2 of 5 becomes 3, and 7 of 5 becomes 0
  // instead of -2.
  const Case cases[] = {
      {"two of five made, two numbers", {.nCurBuyCount = 2, .nMyBuyNumber = "21|25"}, 3, {"21", "25"}},
      {"a '-': no numbers", {.nCurBuyCount = 0, .nMyBuyNumber = "-"}, 5, {}},
      {"more made than the day allows", {.nCurBuyCount = 7, .nMyBuyNumber = "21"}, 0, {"21"}},
  };
  for (const Case& c : cases) {
    Store(kView3, T::CloudPurchase, c.record, Lottery());
    // Purchases left do not raise the dot, even with all 5 open.
    EXPECT_EQ(Dot(kView3, T::CloudPurchase), 0) << c.what;
    const FestivalPageRecord built = Built(kView3, T::CloudPurchase);
    const auto* r = built.As<CloudPurchasePageRecord>();
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->nCurBuyCount, c.left) << c.what;
    EXPECT_EQ(r->tMyBuyNumber, c.mine) << c.what;
    EXPECT_EQ(r->tConfig.remSecOpenAward, 120) << c.what;
  }
  // The config is stored but the record is empty. A page record is still built, with its own
  // config left at the defaults.
  data().SetCommonNewActivityTypeData(kView3, T::CloudPurchase, {}, KindValuePtr::Make(Lottery()));
  const FestivalPageRecord none = Built(kView3, T::CloudPurchase);
  ASSERT_NE(none.As<CloudPurchasePageRecord>(), nullptr);
  EXPECT_EQ(none.As<CloudPurchasePageRecord>()->tConfig.dayMaxBuyCount, 0) << "no config without a record";
}

TEST_F(CloudPurchaseRecords, TheSecondPageTakesTheDaysConfigAndJoinsTheNumbers) {
  const CloudPurchaseTwoConfig days = {Lottery(5), Lottery(8)};
  // Open days count from 1, so day 2 takes the second config: 8 - 2 = 6 left, where the first
  // would give 3. This page gets its numbers joined into one string, not as a list.
  data().SetOpenDay(kView3, 2);
  Store(kView3, T::CloudPurchaseTwo, FestivalCloudPurchaseRecord{.nCurBuyCount = 2, .nMyBuyNumber = "21|25"}, days);
  const FestivalPageRecord built = Built(kView3, T::CloudPurchaseTwo);
  const auto* r = built.As<CloudPurchaseTwoPageRecord>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->tConfig.dayMaxBuyCount, 8);
  EXPECT_EQ(r->nCurBuyCount, 6);
  EXPECT_EQ(r->tMyBuyNumber, "21,25");
  // A day without a config: nothing to buy.
  data().SetOpenDay(kView3, 3);
  // The stored record still holds 2 purchases and two numbers. With no third config the count is
  // 0, not -2, and the numbers are dropped as well.
  const FestivalPageRecord past = Built(kView3, T::CloudPurchaseTwo);
  EXPECT_EQ(past.As<CloudPurchaseTwoPageRecord>()->nCurBuyCount, 0);
  EXPECT_EQ(past.As<CloudPurchaseTwoPageRecord>()->tMyBuyNumber, "");
}

}  // namespace cloud_purchase_records_test
