// The one road of a real-money purchase, headless with the stand-in kit's scripted answers and
// the manual clock: every caller row's product, amount and age rule; the guard (one payment
// waiting for the kit at a time, a paid product blocked until its delivery or the wait);
// answers that release, time out or name another order; amounts refused before anything is
// sent; the information text the kit is handed; and a paid answer that leaves every model and
// window as it was until the state message delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "god_rich_host.h"
#include "platform/scene/widgets.h"

namespace {

class RealMoneyPurchase : public GodRichHost {
 protected:
  size_t Pays() const { return ChannelKit::Get().CallCount("call_agent_pay"); }
  // Reads the newest kit call, whatever its name, so at least one call must be on record: back()
  // on an empty list is undefined. Text that is not JSON gives a discarded value rather than an
  // exception, because the last argument turns exceptions off.
  nlohmann::json LastInfo() const {
    return nlohmann::json::parse(ChannelKit::Get().calls().back().arg1.value_or("{}"), nullptr, false);
  }
  // Both resets are needed between cases: a purchase still pending would turn the next request
  // into Pending, and old calls would add to the count Pays returns.
  void Fresh() {
    ResetRealMoneyPurchases();
    ChannelKit::Reset();
  }
};

TEST_F(RealMoneyPurchase, EachCallerPaysItsProductAtItsAmount) {
  struct Case {
    RealMoneyCaller caller;
    int64_t price;
    ChargeRmbId key;
    // The amount after the caller's scaling: a price of 98 in a x 100 row becomes 9800, while 600
    // in an unscaled row stays 600.
    int64_t amount;
  } cases[] = {
      {RealMoneyCaller::ChangeNameGift, 600, ChargeRmbId::ChangeNameGift, 600},   // zs unchanged
      {RealMoneyCaller::HandBookInvest, 98, ChargeRmbId::HandBookInvest, 9800},   // rmbPrice x 100
      {RealMoneyCaller::OtFundPage, 30, ChargeRmbId::FestivalsGift, 3000},
      {RealMoneyCaller::BreakShieldGift, 98, ChargeRmbId::BreakShieldGift, 9800},  // payRmb x 100
      {RealMoneyCaller::MustBuyGift, 18, ChargeRmbId::ChargeRmbIdOpenGift, 1800},
      {RealMoneyCaller::DirectBuyGiftDay, 600, ChargeRmbId::DirectBuyGiftDay, 600},  // rmbCount unchanged
      {RealMoneyCaller::DirectBuyGiftWeek, 3000, ChargeRmbId::DirectBuyGiftWeek, 3000},
      {RealMoneyCaller::HeavenGoodGift, 12800, ChargeRmbId::HeavenGoodGift, 12800},
  };
  ASSERT_EQ(RealMoneyCallers().size(), std::size(cases)) << "a caller without a case";
  for (const Case& c : cases) {
    Fresh();
    ASSERT_EQ(RequestRealMoneyPurchase(c.caller, c.price), PurchaseRequestResult::Paid);
    ASSERT_EQ(Pays(), 1u);
    const nlohmann::json info = LastInfo();
    EXPECT_EQ(info["product"], static_cast<int>(c.key));
    EXPECT_EQ(info["amount"], c.amount);
  }
}

TEST_F(RealMoneyPurchase, TheAgeRuleStopsOnlyTheCallersThatHaveIt) {
  struct Age {
    const char* name;
    bool addiction;
    std::optional<int> age;
    // The outcome for a caller under the age rule; callers without the rule pay in all four
    // situations. An unknown age is refused just as 17 is, and 18 is the first age that passes.
    bool pays_with_rule;
  } ages[] = {{"rule on, 17", true, 17, false}, {"rule on, 18", true, 18, true}, {"rule on, no age", true, std::nullopt, false},
              {"rule off, 10", false, 10, true}};
  for (const RealMoneyCallerRow& row : RealMoneyCallers())
    for (const Age& a : ages) {
      Fresh();
      sdk().use_addiction = a.addiction;
      sdk().server_user_age_flag = 1;
      sdk().user_age = a.age;
      // For "rule on, 17" a row with age_rule must be refused and a row without it must still pay,
      // so the same four situations check both kinds of caller.
      const bool pays = !row.age_rule || a.pays_with_rule;
      EXPECT_EQ(RequestRealMoneyPurchase(row.caller, 10),
                pays ? PurchaseRequestResult::Paid : PurchaseRequestResult::AgeRefused)
          << static_cast<int>(row.key) << " " << a.name;
      // A refusal has to come before the kit is asked, so a refused request leaves no call behind.
      EXPECT_EQ(Pays(), pays ? 1u : 0u);
    }
  // Collected in the order of the caller table, and the comparison below is ordered too: moving a
  // ruled row past another fails it as surely as adding or dropping a rule.
  const std::vector<ChargeRmbId> ruled = [] {
    std::vector<ChargeRmbId> k;
    for (const RealMoneyCallerRow& row : RealMoneyCallers())
      if (row.age_rule) k.push_back(row.key);
    return k;
  }();
  EXPECT_EQ(ruled, (std::vector<ChargeRmbId>{ChargeRmbId::ChangeNameGift, ChargeRmbId::HandBookInvest, ChargeRmbId::FestivalsGift}));
}

TEST_F(RealMoneyPurchase, OnePaymentWaitsForTheKitAndAPaidProductForItsDelivery) {
  ChannelKit& kit = ChannelKit::Get();
  // Gives the break-shield word a known start of 0, so that a later push of 0 is no change and a 1
  // is one.
  PushTable({{DirectGiftType::BreakShield, 0}});
  // Waiting for the kit: no product pays.
  kit.SetPayAnswer(1);
  // Paid as a request result only says that the payment went out to the kit; the kit's own answer
  // arrives later, in PollKit.
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 98), PurchaseRequestResult::Paid);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 98), PurchaseRequestResult::Pending);
  // While the kit owes an answer the guard holds back every product, so a different one is Pending
  // too.
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, 600), PurchaseRequestResult::Pending);
  EXPECT_EQ(Pays(), 1u);
  EXPECT_TRUE(LogHas("is not settled yet: no second payment"));

  // Paid: that product waits for its delivery, another is free.
  PollKit();
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 98), PurchaseRequestResult::Pending);
  kit.SetPayAnswer(2);
  // Goes through although the break-shield product is still undelivered: after a paid answer only
  // that one product stays blocked.
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, 600), PurchaseRequestResult::Paid);
  // Cancelled: released at once.
  PollKit();
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::HeavenGoodGift));
  kit.SetPayAnswer(0);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, 600), PurchaseRequestResult::Paid);
  PollKit();
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::HeavenGoodGift)) << "failed: released at once";

  // The break-shield word arrives: the delivery settles the product.
  PushTable({{DirectGiftType::BreakShield, 0}});
  // A table that repeats the word 0 is not a delivery; the product is settled by a change of its
  // own type's word, here from 0 to 1.
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::BreakShieldGift)) << "its word did not change";
  PushChange(DirectGiftType::GodLuxury, 1);
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::BreakShieldGift)) << "another type's word";
  PushChange(DirectGiftType::BreakShield, 1);
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::BreakShieldGift));

  // Paid without a delivery: the wait ends after 30 s.
  kit.SetPayAnswer(1);
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 198), PurchaseRequestResult::Paid);
  PollKit();
  // 29 s after the paid answer the product is still blocked; the 2 s that follow make 31 and cross
  // the 30 s limit.
  Step(29);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 198), PurchaseRequestResult::Pending);
  Step(2);
  // No answer is scripted from here on, so the purchase sent next stays with the kit and sets up
  // the 120 s case below.
  kit.SetPayAnswer(std::nullopt);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 198), PurchaseRequestResult::Paid);

  // No answer at all: released after 120 s, with a line.
  PollKit();
  Step(119);
  // The unanswered payment is for the break-shield gift, yet another product is held back: at 119
  // s the kit is still busy, and at 121 s the slot is free.
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::MustBuyGift, 18), PurchaseRequestResult::Pending);
  Step(2);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::MustBuyGift, 18), PurchaseRequestResult::Paid);
  EXPECT_TRUE(LogHas("the kit did not answer in time"));
}

TEST_F(RealMoneyPurchase, AnswersThatAreNotTheKitsReleaseOrAreIgnored) {
  // Not an object with a number code: a failure, released.
  ChannelKit::Get().SetCallResult("call_agent_pay", R"({"code": "1"})");
  // The string "1" is not the number 1, so this answer must not count as paid; otherwise the
  // product would stay pending for its delivery.
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, 600), PurchaseRequestResult::Paid);
  PollKit();
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::HeavenGoodGift));
  // Another order's answer: ignored, logged, still pending.
  Fresh();
  ChannelKit::Get().SetCallResult("call_agent_pay", R"({"code": 1, "order": "0_999"})");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, 600), PurchaseRequestResult::Paid);
  PollKit();
  EXPECT_TRUE(LogHas("an answer for order 0_999 that is not pending, ignored"));
  // The foreign answer carries code 1 but settles nothing: matching goes by order, and the real
  // payment keeps waiting for its own answer.
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::HeavenGoodGift));
}

TEST_F(RealMoneyPurchase, AmountsOutsideTheRangeSendNothing) {
  struct Case {
    RealMoneyCaller caller;
    int64_t price;
    // The limit is inclusive and applies to the scaled amount. kMaxPurchaseUnits / 100 + 1 is a
    // small price, but times 100 it lands just above the limit; INT64_MAX / 50 times 100 would not
    // even fit in 64 bits, so it has to be refused rather than wrapped into some valid amount.
    PurchaseRequestResult result;
  } cases[] = {{RealMoneyCaller::HeavenGoodGift, 0, PurchaseRequestResult::BadAmount},
               {RealMoneyCaller::HeavenGoodGift, -600, PurchaseRequestResult::BadAmount},
               {RealMoneyCaller::HeavenGoodGift, kMaxPurchaseUnits + 1, PurchaseRequestResult::BadAmount},
               {RealMoneyCaller::HeavenGoodGift, kMaxPurchaseUnits, PurchaseRequestResult::Paid},
               {RealMoneyCaller::BreakShieldGift, INT64_MAX / 50, PurchaseRequestResult::BadAmount},  // x 100 overflows
               {RealMoneyCaller::BreakShieldGift, kMaxPurchaseUnits / 100 + 1, PurchaseRequestResult::BadAmount}};
  for (const Case& c : cases) {
    Fresh();
    EXPECT_EQ(RequestRealMoneyPurchase(c.caller, c.price), c.result) << c.price;
    EXPECT_EQ(Pays(), c.result == PurchaseRequestResult::Paid ? 1u : 0u) << c.price;
  }
}

TEST_F(RealMoneyPurchase, TheKitIsHandedSixFieldsAndNothingOfTheSession) {
  // A known token gives the search below something definite to look for.
  ChannelKit::Get().SetFixedToken("secret-token");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 98), PurchaseRequestResult::Paid);
  const nlohmann::json info = LastInfo();
  ASSERT_TRUE(info.is_object());
  std::vector<std::string> keys;
  // The JSON object iterates its keys in alphabetical order, which is why the expected list is
  // sorted.
  for (const auto& [k, v] : info.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"amount", "order", "product", "product_name", "role_id", "server_id"}));
  // Searches the raw text, so the token would be found inside any value and not just as a field of
  // its own.
  EXPECT_EQ(ChannelKit::Get().calls().back().arg1.value_or("").find("secret-token"), std::string::npos);
  // Without a store setting the stand-in kit answers failed.
  PollKit();
  EXPECT_TRUE(LogHas("no store is set (channel_kit_store)"));
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::BreakShieldGift));
}

TEST_F(RealMoneyPurchase, APaidAnswerChangesNoModelOrWindow) {
  Push(Recharged(1));
  PushTable({{DirectGiftType::GodLuxury, 0}, {DirectGiftType::GodLuxury2, 0}, {DirectGiftType::BreakShield, 0}});
  ViewManager::Instance->Open(ViewName::GodRichView);
  // The window builds its widgets over several frames; the wait stops as soon as the button exists
  // and gives up after 20 frames.
  for (int i = 0; i < 20 && !god().GetView()->GetWidget("btn_god_rich_buy"); ++i) RunFrames(1);
  RunFrames(2);
  Node* buy = god().GetView()->GetWidget("btn_god_rich_buy");
  ASSERT_TRUE(buy);
  // Taken before the payment, as are the flags and the flush count, so that the checks below
  // compare against the state just before it.
  const auto words = gifts().GetGiftInfo();
  const int flags = data().GetChargeFlags();
  const size_t shield_flushes = break_shield_window().flushes.size();
  hud().flushes.clear();

  ChannelKit::Get().SetPayAnswer(1);
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, 98), PurchaseRequestResult::Paid);
  PollKit();
  // Gives a refresh that runs on a later frame the time to happen; checking at once could miss it.
  RunFrames(3);
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::BreakShieldGift)) << "paid, waiting for the delivery";
  EXPECT_EQ(gifts().GetGiftInfo(), words);
  EXPECT_EQ(data().GetChargeFlags(), flags);
  EXPECT_EQ(break_shield_window().flushes.size(), shield_flushes);
  EXPECT_TRUE(hud().flushes.empty());
  EXPECT_TRUE(buy->isVisible());
  // The break-shield word is still 0, so its state must read as it did before the payment.
  EXPECT_EQ(god().break_shield_data->GetCurChargeState(), std::make_pair(1, true));
}

}  // namespace
