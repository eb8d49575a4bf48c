#pragma once
// The one road of a real-money purchase: a caller names its row of the caller table (the
// product, how its price becomes an amount, whether the age rule applies), and
// RequestRealMoneyPurchase checks the age rule and the guard, then pays once through
// SdkManager::Pay. The channel kit's answer only moves the guard: no model, flag or button
// follows it, and goods come only from the server's next record.
//
// The guard allows one purchase at a time: from the payment until the kit answers, a further
// request of any product sends nothing; after a paid answer that product (only) stays blocked until its delivery is seen (PurchaseSettled, called by the page when the record
// it waits for arrives) or the setting "charge_delivery_wait" (30 s) passes. A kit that does not
// answer within "charge_pay_answer_timeout" (120 s) releases it, so the player can always try
// again. An answer naming another order is ignored. Times are the frame clock's.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "protocol/charge_msg.h"

// The pages that buy with real money, each a row of the caller table (the price each passes, and
// the product):
enum class RealMoneyCaller {
  ChangeNameGift,     // the gift's zs, already in units; ChangeNameGift; the age rule on
  HandBookInvest,     // the fund gear's rmbPrice in yuan; HandBookInvest; the age rule on
  OtFundPage,         // the operation investment plan: the gear's rmbPrice in yuan; FestivalsGift; the age rule on
  BreakShieldGift,    // the stage's payRmb in yuan; BreakShieldGift
  MustBuyGift,        // the stage's payRmb in yuan; ChargeRmbIdOpenGift
  DirectBuyGiftDay,   // a daily row's rmbCount, in units; DirectBuyGiftDay
  DirectBuyGiftWeek,  // a weekly row's rmbCount, in units; DirectBuyGiftWeek
  HeavenGoodGift,     // the gift's rmbCount, in units; HeavenGoodGift
};

struct RealMoneyCallerRow {
  RealMoneyCaller caller;
  ChargeRmbId key;
  int64_t units_per_price;  // the caller's price times this is the amount in game-currency units
  bool age_rule;
};
const RealMoneyCallerRow* FindRealMoneyCaller(RealMoneyCaller caller);

// The largest amount one payment may carry, in game-currency units.
inline constexpr int64_t kMaxPurchaseUnits = 100'000'000;

enum class PurchaseRequestResult {
  Paid,          // handed to the kit
  AgeRefused,    // the age rule stopped it (silently)
  Pending,       // a purchase is waiting for the kit, or one of the product for its delivery
  BadAmount,     // 0 or less, past kMaxPurchaseUnits, or too large to work out
  NoSdk,
};
// Asks for the purchase of `caller`'s product at `price` (the caller's own price unit).
PurchaseRequestResult RequestRealMoneyPurchase(RealMoneyCaller caller, int64_t price);
// The product's delivery arrived: its next purchase may start.
void PurchaseSettled(ChargeRmbId key);
// Whether a purchase of the product is under way (paid or waiting for the kit's answer).
bool IsPurchasePending(ChargeRmbId key);
// Every caller row, in table order.
std::span<const RealMoneyCallerRow> RealMoneyCallers();
// Forgets every pending purchase (a new run of the client's models; tests).
void ResetRealMoneyPurchases();
