/*
 * Starts real-money payments and keeps at most one pending purchase per product until it is
 * settled, fails or times out. A request looks up its caller's row, passes the age and amount
 * checks, clears expired entries and is refused if another purchase blocks it; only then is the
 * kit asked to pay. The kit's answer either removes the entry or marks it paid, and a paid entry
 * waits for PurchaseSettled. The pending table is shared by all these functions and lives in
 * memory only.
 */
#include "game/recharge/real_money_purchase.h"

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings.h"
#include "config/server/common_def.h"
#include "game/login/sdk_manager.h"
#include "runtime/status.h"

namespace {

// Each row gives the caller, its product key, the factor from price to payment units, and whether
// the age rule applies. With factor 1 a price of 6 is paid as 6 units.
constexpr RealMoneyCallerRow kCallers[] = {
    {RealMoneyCaller::ChangeNameGift, ChargeRmbId::ChangeNameGift, 1, true},
    {RealMoneyCaller::HandBookInvest, ChargeRmbId::HandBookInvest, RMB_TO_ZS_RATE, true},
    {RealMoneyCaller::OtFundPage, ChargeRmbId::FestivalsGift, RMB_TO_ZS_RATE, true},
    {RealMoneyCaller::BreakShieldGift, ChargeRmbId::BreakShieldGift, RMB_TO_ZS_RATE, false},
    {RealMoneyCaller::MustBuyGift, ChargeRmbId::ChargeRmbIdOpenGift, RMB_TO_ZS_RATE, false},
    {RealMoneyCaller::DirectBuyGiftDay, ChargeRmbId::DirectBuyGiftDay, 1, false},
    {RealMoneyCaller::DirectBuyGiftWeek, ChargeRmbId::DirectBuyGiftWeek, 1, false},
    {RealMoneyCaller::HeavenGoodGift, ChargeRmbId::HeavenGoodGift, 1, false},
};

// An entry has two stages, waiting for the kit's answer and then for the delivery; since restarts
// at the second, so each stage has its own full wait.
struct Pending {
  std::string order;
  bool answered_paid = false;  // paid: waiting for the delivery
  double since = 0;            // the payment, then the paid answer
};

std::map<ChargeRmbId, Pending>& PendingByKey() {
  static std::map<ChargeRmbId, Pending> pending;
  return pending;
}

int Key(ChargeRmbId key) { return static_cast<int>(key); }

// Drops a pending purchase whose wait is over.
void Expire(ChargeRmbId key) {
  auto& all = PendingByKey();
  auto it = all.find(key);
  if (it == all.end()) return;
  // The limits default to 30 for a paid order and 120 for an unanswered one: paid at 100, an entry
  // is dropped by the first check at 130 or later.
  const double waited = Status::NowTime - it->second.since;
  if (it->second.answered_paid && waited >= static_cast<double>(Settings::GetInt("charge_delivery_wait", 30))) {
    DebugLog("[RealMoneyPurchase] product ", Key(key), " order ", it->second.order,
             ": no delivery seen in time, the next purchase may start");
    all.erase(it);
  } else if (!it->second.answered_paid &&
             waited >= static_cast<double>(Settings::GetInt("charge_pay_answer_timeout", 120))) {
    DebugLog("[RealMoneyPurchase] product ", Key(key), " order ", it->second.order, ": the kit did not answer in time");
    all.erase(it);
  }
}

// Applies the kit's answer to the one order it belongs to. An answer for an expired, replaced or
// already paid order changes nothing, so a late or repeated answer cannot disturb a newer
// purchase.
void OnAnswer(ChargeRmbId key, const std::string& order, const std::string& answer) {
  auto& all = PendingByKey();
  auto it = all.find(key);
  // Exceptions are turned off, so malformed text yields a discarded value that fails the is_object
  // test instead of throwing.
  nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
  const bool readable = j.is_object() && j.contains("code") && j["code"].is_number_integer();
  // An answer that names no order is taken to be for the order its callback was made for.
  const std::string named = readable && j.contains("order") && j["order"].is_string() ? j["order"].get<std::string>() : order;
  if (it == all.end() || it->second.order != order || named != order || it->second.answered_paid) {
    DebugLog("[RealMoneyPurchase] product ", Key(key), ": an answer for order ", named, " that is not pending, ignored");
    return;
  }
  // An unreadable answer gets code 0 and ends as not paid, which removes the entry and lets the
  // product be bought again.
  const int code = readable ? j["code"].get<int>() : 0;
  if (code == 1) {
    DebugLog("[RealMoneyPurchase] product ", Key(key), " order ", order, " paid: waiting for its delivery");
    it->second.answered_paid = true;
    it->second.since = Status::NowTime;
    return;
  }
  DebugLog("[RealMoneyPurchase] product ", Key(key), " order ", order, code == 2 ? ": cancelled" : ": not paid");
  all.erase(it);
}

}  // namespace

// The returned pointer refers to the static table, so it stays valid; a caller without a row gives
// null.
const RealMoneyCallerRow* FindRealMoneyCaller(RealMoneyCaller caller) {
  for (const RealMoneyCallerRow& row : kCallers)
    if (row.caller == caller) return &row;
  return nullptr;
}

PurchaseRequestResult RequestRealMoneyPurchase(RealMoneyCaller caller, int64_t price) {
  const RealMoneyCallerRow* row = FindRealMoneyCaller(caller);
  SdkManager* sdk = SdkManager::Instance;
  if (!row || !sdk) return PurchaseRequestResult::NoSdk;
  // The age rule: with the channel's addiction rule and the server's age flag, only a verified
  // age of 18 or more may pay; below that nothing happens and nothing is shown.
  if (row->age_rule && sdk->IsUseAddiction() && sdk->GetServerUserAgeFlag(1) && sdk->GetUseAgeInfo().value_or(0) < 18)
    return PurchaseRequestResult::AgeRefused;
  int64_t amount = 0;
  // The overflow check comes first, so the range tests see a true product; a zero or negative
  // price is refused too.
  if (__builtin_mul_overflow(price, row->units_per_price, &amount) || amount <= 0 || amount > kMaxPurchaseUnits) {
    DebugLog("[RealMoneyPurchase] product ", Key(row->key), ": amount of price ", price, " refused");
    return PurchaseRequestResult::BadAmount;
  }
  auto& all = PendingByKey();
  // The keys are copied because Expire erases from the map, which would invalidate an iterator
  // walking it.
  std::vector<ChargeRmbId> keys;
  for (const auto& [k, p] : all) keys.push_back(k);
  for (ChargeRmbId k : keys) Expire(k);
  // A payment still waiting for the kit blocks every product; a paid one only its own.
  for (const auto& [k, p] : all) {
    // Example: a paid daily gift awaiting delivery blocks a second daily gift but not the weekly
    // one; if the daily gift is still unanswered, the weekly one is refused as well.
    if (k != row->key && p.answered_paid) continue;
    DebugLog("[RealMoneyPurchase] product ", Key(k), " order ", p.order, " is not settled yet: no second payment");
    return PurchaseRequestResult::Pending;
  }
  // The order is known only once Pay returns; the kit answers on a later poll.
  auto order = std::make_shared<std::string>();
  const ChargeRmbId key = row->key;
  *order = sdk->Pay(amount, std::nullopt, key, [key, order](const std::string& answer) { OnAnswer(key, *order, answer); });
  // The entry is written under the order Pay returned, which is what OnAnswer compares with later.
  all[key] = Pending{*order, false, Status::NowTime};
  // This result means the kit was asked to pay; whether the money was paid is known only from the
  // answer.
  return PurchaseRequestResult::Paid;
}

// Ends the wait for a delivery. An entry whose payment is still unanswered is kept, so it goes on
// blocking until its answer or its timeout.
void PurchaseSettled(ChargeRmbId key) {
  auto& all = PendingByKey();
  auto it = all.find(key);
  if (it != all.end() && it->second.answered_paid) all.erase(it);
}

// This query can change the table: it drops an entry whose wait is over before looking, so an
// expired purchase reads as not pending.
bool IsPurchasePending(ChargeRmbId key) {
  Expire(key);
  return PendingByKey().count(key) > 0;
}

std::span<const RealMoneyCallerRow> RealMoneyCallers() { return kCallers; }

// Forgets the purchases without telling the kit; answers to them that arrive later find no
// matching order and are ignored.
void ResetRealMoneyPurchases() { PendingByKey().clear(); }
