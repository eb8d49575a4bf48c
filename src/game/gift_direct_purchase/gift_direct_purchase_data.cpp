/*
 * Holds the last reported purchase state next to rows copied from the config table, and answers
 * the window's questions from both. SetBuyInfo fills a map by buy type that the bought checks
 * read, and the stage awards steer which award set GetRowAwards looks up. DirectGiftWorth uses
 * none of that state and sums the list it is given.
 */
#include "game/gift_direct_purchase/gift_direct_purchase_data.h"

#include <limits>

#include "base/log.h"
#include "protocol/offer_state_msg.h"

namespace {

bool IsDirectBuyWord(int64_t v) { return v >= 0 && v <= std::numeric_limits<uint32_t>::max(); }

}  // namespace

GiftDirectPurchaseData::GiftDirectPurchaseData()
    : Singleton(this, "[GiftDirectPurchaseData] Attemp to create a singleton twice !") {}

const std::vector<GiftDirectPurchaseData::GiftRow>& GiftDirectPurchaseData::GetDataByType(int type) {
  static const std::vector<GiftRow> kNone;
  if (type != Daily && type != Week) return kNone;
  auto it = cfg_data.find(type);
  if (it != cfg_data.end()) return it->second;
  // Nothing is cached while the table is absent, so a later call can still fill the rows. An empty
  // entry stored here would be returned from then on.
  if (!DirectBuyGiftCfg) return kNone;
  std::vector<GiftRow>& rows = cfg_data[type];
  for (const DirectBuyGiftRow& r : type == Daily ? DirectBuyGiftCfg->dailyGift : DirectBuyGiftCfg->weeklyGift)
    rows.push_back(GiftRow{r, type});
  return rows;
}

AwardList GiftDirectPurchaseData::GetFreeGift() const { return DirectBuyGiftCfg ? DirectBuyGiftCfg->freeGift : AwardList{}; }

int64_t GiftDirectPurchaseData::GetBuyInfo(int type, int index) const {
  auto it = buy_data.find(type);
  const int64_t v = it == buy_data.end() ? 0 : it->second;
  if (type == Free) return v;
  if (type != Daily && type != Week) return -1;
  if (index < 1 || index > 32) return 0;
  // Index counts from 1: word 5 (binary 101) gives 1 for index 1, 0 for index 2 and 1 for index 3.
  // The range check above keeps the shift between 0 and 31.
  return (static_cast<uint64_t>(v) >> (index - 1)) & 1u;
}

void GiftDirectPurchaseData::SetBuyInfo(const SCDirectBuyGiftState& msg) {
  buy_data[Free] = msg.nFreeState;
  const std::pair<int, int64_t> words[] = {{Daily, msg.nDailyState}, {Week, msg.nWeekState}};
  // Each word is judged by itself, so a refused daily word does not hold back the weekly one.
  for (const auto& [type, word] : words) {
    if (IsDirectBuyWord(word)) {
      buy_data[type] = word;
      continue;
    }
    ErrorLog("[GiftDirectPurchaseData] ", type == Daily ? "daily" : "weekly", " word ", word,
             " is not a 32-bit word; kept the old one");
  }
}

void GiftDirectPurchaseData::SetStageAward(int daily, int weekly) {
  state_award = daily;
  state_award_week = weekly;
}

AwardList GiftDirectPurchaseData::GetRowAwards(const GiftRow& r) const {
  // The row's own isWeek flag decides here, not nType.
  const int set = r.row.isWeek == 1 ? GetWeekStateAward() : GetStateAward();
  auto it = r.row.awards.find(set);
  return it == r.row.awards.end() ? AwardList{} : it->second;
}

int64_t DirectGiftWorth(const AwardList& awards) {
  int64_t sum = 0;
  for (const AwardEntry& a : awards) {
    if (a.type != 0) continue;
    // Two of item 355 and three of item 357 add up to 2 * 500 + 3 * 50 = 1150.
    const int64_t each = a.id == 354 ? 100 : a.id == 355 ? 500 : a.id == 356 ? 1000 : a.id == 357 ? 50 : 0;
    sum += each * a.count;
  }
  return sum;
}
