#pragma once
// The one road of a real-money purchase: a caller names its row of the caller table (the
// product, how its price becomes an amount, whether the age rule applies), and
// RequestRealMoneyPurchase checks the age rule and the guard, then pays once through
// SdkManager::Pay. The channel kit's answer only moves the guard: no model, flag or button
// follows it, and goods come only from the server's next record.
//
// The guard allows one purchase of a product at a time: from the payment until the kit
// answers, a further request of that product sends nothing; after a paid answer the product
// stays blocked until its delivery is seen (PurchaseSettled, called by the page when the record
// it waits for arrives) or the setting "charge_delivery_wait" (30 s) passes. A kit that does not
// answer within "charge_pay_answer_timeout" (120 s) releases it, so the player can always try
// again. An answer naming another order is ignored. Times are the frame clock's.
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/charge_msg.h"

// The pages that buy with real money, each a row of the caller table.
enum class RealMoneyCaller {
  OtFundPage,  // the operation investment plan: the gear's price, FestivalsGift, the age rule on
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
  Pending,       // a purchase of the product is not settled yet
  BadAmount,     // 0 or less, past kMaxPurchaseUnits, or too large to work out
  NoSdk,
};
// Asks for the purchase of `caller`'s product at `price` (the caller's own price unit).
PurchaseRequestResult RequestRealMoneyPurchase(RealMoneyCaller caller, int64_t price);
// The product's delivery arrived: its next purchase may start.
void PurchaseSettled(ChargeRmbId key);
// Whether a purchase of the product is under way (paid or waiting for the kit's answer).
bool IsPurchasePending(ChargeRmbId key);
// Forgets every pending purchase (a new run of the client's models; tests).
void ResetRealMoneyPurchases();
