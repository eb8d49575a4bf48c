// The records and red dots of the daily red envelopes, the envelope per event day, the question
// bank and the recharge rebate: the walk past opened envelopes (out of order too), the open day
// without an envelope, no question-bank record without data, the dot of a player at exactly the
// VIP level, the spin's answer without log rows, and the rebate ratios as percents.
#include <gtest/gtest.h>

#include "festival_page_fixture.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_envelope_rebate_records.h"

namespace envelope_rebate_records_test {

// Stores a server record and a config under a view and an activity type, then reads back the page
// record with Built and the red dot with Dot. State outside the record, the open day and the
// player's VIP grade, is set before the Store whose result is checked. A built record is kept in a
// named variable while its page is in use, because As gives a pointer to a page that the record
// holds.
constexpr int kOpened = GameEnum::SERVER_ALREADYRECEIVED, kCan = GameEnum::SERVER_CANRECEIVED, kNot = GameEnum::SERVER_UNRECEIVED;

// The yuanbao range in the text is the threshold times its percents: 60 at 10 to 20 percent gives
// 6~12, and 300 at 20 to 50 percent gives 60~150. A lone percent serves as both ends, so 100 at 15
// gives 15~15.
RedEnvelopeConfig Envelopes() {
  RedEnvelopeConfig c;
  c.rechargeRand = {60, 100, 300};
  c.YBBackPercent = {{10, 20}, {15}, {20, 50}};
  return c;
}

class EnvelopeRebateRecords : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView5 = ViewName::CommonNewActivityView5;
  const std::string kView11 = ViewName::CommonNewActivityView11;
  const std::string kView23 = ViewName::CommonNewActivityView23;

  // Writes one row per state, in envelope order. The list may be shorter than the config's
  // envelopes; those past its end count as not opened.
  static FestivalRedEnvelopeRecord Day(std::vector<int32_t> states, int64_t charged) {
    FestivalRedEnvelopeRecord r;
    for (int32_t s : states) r.serverInfo.push_back({s});
    r.myDayChargeCount = charged;
    return r;
  }
};

TEST_F(EnvelopeRebateRecords, TheCurrentEnvelopeIsTheFirstNotOpened) {
  struct Case {
    const char* what;
    std::vector<int32_t> states;
    int64_t charged;
    // The flag is 1 when all are opened, 2 when the charge reaches the current envelope's
    // threshold and 0 when it falls short.
    int current, flag;
    const char* desc;
  };
  // The flag follows the charge and not the stored state: envelope 1 is kNot, yet 80 charged
  // against 60 gives 2. Reaching the threshold exactly is enough, as 300 against 300 shows. With
  // all opened, the selection stays on the last envelope, 3.
  for (const Case& c : {Case{"all opened", {kOpened, kOpened, kOpened}, 500, 3, 1, "今日红包已全部领取"},
                        Case{"one opened out of order", {kNot, kOpened, kNot}, 80, 1, 2, "今日充值80元宝，充值满60元宝可开第1个红包，可得6~12元宝"},
                        Case{"the second not reached", {kOpened, kNot}, 80, 2, 0, "今日充值80元宝，充值满100元宝可开第2个红包，可得15~15元宝"},
                        Case{"a list shorter than the envelopes", {kOpened, kOpened}, 300, 3, 2, "今日充值300元宝，充值满300元宝可开第3个红包，可得60~150元宝"}}) {
    SCOPED_TRACE(c.what);
    Store(kView4, T::RedEnvelope, Day(c.states, c.charged), Envelopes());
    const FestivalPageRecord built = Built(kView4, T::RedEnvelope);
    const auto* r = built.As<RedEnvelopePageRecord>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nSelectIndex, c.current);
    EXPECT_EQ(r->nFlag, c.flag);
    EXPECT_EQ(r->desc, c.desc);
    EXPECT_EQ(r->tRechargeRandList.size(), 3u);
  }
  // Envelope 2 is current and needs 100: 120 charged lights the dot, 20 does not.
  Store(kView4, T::RedEnvelope, Day({kOpened, kCan}, 120), Envelopes());
  EXPECT_EQ(Dot(kView4, T::RedEnvelope), 1);
  Store(kView4, T::RedEnvelope, Day({kOpened, kNot}, 20), Envelopes());
  EXPECT_EQ(Dot(kView4, T::RedEnvelope), 0);
}

TEST_F(EnvelopeRebateRecords, TheEnvelopeOfTheOpenDayOrEnvelopeOneWithoutOne) {
  RedEnvelopeTwoConfig c;
  for (int64_t need : {100, 200, 300}) c.PackAward.push_back({need, {AwardEntry{.type = 0, .id = 23, .count = 1}}});
  // Flags for two of the three envelopes, so the third has no entry in the list.
  FestivalRedEnvelopeTwoRecord r{{kOpened, kCan}, 150};
  data().SetOpenDay(kView11, 2);
  Store(kView11, T::RedEnvelopeTwo, r, c);
  {
    const FestivalPageRecord built = Built(kView11, T::RedEnvelopeTwo);
    const auto* b = built.As<RedEnvelopeTwoPageRecord>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->nSelectIndex, 2);
    // Here the flag is the server's own state for the day, not a comparison with the charge: 150
    // is below the 200 needed, yet the envelope is claimable and the dot shows.
    EXPECT_EQ(b->nFlag, kCan);
    EXPECT_EQ(b->desc, "今日已充值150元宝，充值满200元宝可开启此红包");
    EXPECT_EQ(b->tAwardList[2].nStatus, 0) << "past the flag list: not opened";
  }
  EXPECT_EQ(Dot(kView11, T::RedEnvelopeTwo), 1);
  // Day 9 lies past the three envelopes. The page falls back to envelope 1, but the text asks for
  // 0 and not for that envelope's 100, and there is no dot.
  data().SetOpenDay(kView11, 9);
  Store(kView11, T::RedEnvelopeTwo, r, c);
  const FestivalPageRecord built = Built(kView11, T::RedEnvelopeTwo);
  const auto* none = built.As<RedEnvelopeTwoPageRecord>();
  EXPECT_EQ(none->nSelectIndex, 1);
  EXPECT_EQ(none->nFlag, 1);
  EXPECT_EQ(none->desc, "今日已充值150元宝，充值满0元宝可开启此红包");
  EXPECT_EQ(Dot(kView11, T::RedEnvelopeTwo), 0);
}

TEST_F(EnvelopeRebateRecords, TheQuestionBankHasNoRecordWithoutDataAndItsDotIsTheDrawsLeft) {
  WheelDrawConfig c;
  c.onceValue = 100;
  Store(kView23, T::QuestionBankLucky, FestivalQuestionBankRecord{9}, c);
  const FestivalPageRecord built = Built(kView23, T::QuestionBankLucky);
  ASSERT_NE(built.As<QuestionBankPageRecord>(), nullptr);
  EXPECT_EQ(built.As<QuestionBankPageRecord>()->nCanNum, 9);
  EXPECT_EQ(Dot(kView23, T::QuestionBankLucky), 9);
  // An empty value in the record's place leaves the config alone in the store. That is not enough
  // to build a page, and the dot drops from 9 to 0.
  data().SetCommonNewActivityTypeData(kView23, T::QuestionBankLucky, {}, KindValuePtr::Make(c));
  EXPECT_FALSE(static_cast<bool>(Built(kView23, T::QuestionBankLucky)));
  EXPECT_EQ(Dot(kView23, T::QuestionBankLucky), 0);
}

TEST_F(EnvelopeRebateRecords, TheRebateSlotComesOnlyWithTheSpinAndTheLogOnlyWithoutIt) {
  const std::optional<int> spin = ChargeRebateSpinType();
  // The spin type is optional, and it is dereferenced below to make the answer.
  ASSERT_TRUE(spin);
  ChargeRebateConfig c;
  c.needVip = 3;
  c.needYB = 100;
  std::vector<ChargeRebateSlot> slots;
  for (int k = 1; k <= 10; ++k) slots.push_back({k, 0.5 + 0.1 * k});
  // The first library holds a single slot, so a count of ten can only come from the second.
  c.Awardlib = {ChargeRebateLib{{{{1, 9}}}}, ChargeRebateLib{{slots}}};
  FestivalChargeRebateRecord answer{2, *spin, 7, {{"A", 1, 50}}};
  Store(kView5, T::ChargeRebate, answer, c);
  {
    const FestivalPageRecord built = Built(kView5, T::ChargeRebate);
    const auto* r = built.As<ChargeRebatePageRecord>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nSelectIndex, 7);
    EXPECT_TRUE(r->tRecords.empty());
    EXPECT_EQ(r->tAwards.size(), 10u) << "the second library's first list";
    EXPECT_EQ(r->nNeedYB, 100);
  }
  // The same slot 7 and log row, but with 0 in place of the spin type: the slot is now dropped to
  // 0 and the log row is kept.
  FestivalChargeRebateRecord other{2, 0, 7, {{"A", 1, 50}}};
  Store(kView5, T::ChargeRebate, other, c);
  const FestivalPageRecord built = Built(kView5, T::ChargeRebate);
  EXPECT_EQ(built.As<ChargeRebatePageRecord>()->nSelectIndex, 0);
  EXPECT_EQ(built.As<ChargeRebatePageRecord>()->tRecords.size(), 1u);

  struct Case {
    int vip, dot;
  };
  // The needed level is 3 and counts itself: grade 2 gets no dot, 3 and 4 do. Two spins are left
  // throughout, so the grade alone decides.
  for (const Case v : {Case{2, 0}, Case{3, 1}, Case{4, 1}}) {
    role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, v.vip);
    Store(kView5, T::ChargeRebate, other, c);
    EXPECT_EQ(Dot(kView5, T::ChargeRebate), v.dot) << "VIP " << v.vip;
  }
}

TEST_F(EnvelopeRebateRecords, RatiosShowAsPercentsWithAtMostTwoDecimals) {
  struct Case {
    double ratio;
    const char* text;
  };
  // Trailing zeros and a bare decimal point are left out: 0.125 gives 12.5% and 2 gives 200%.
  for (const Case c : {Case{0.5, "50%"}, Case{1.2, "120%"}, Case{0.125, "12.5%"}, Case{2, "200%"}, Case{0.8, "80%"}})
    EXPECT_EQ(ChargeRebatePercent(c.ratio), c.text) << c.ratio;
}

}  // namespace envelope_rebate_records_test
