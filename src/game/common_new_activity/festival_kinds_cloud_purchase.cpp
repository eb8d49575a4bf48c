// The cloud purchase pages' records: the purchases left today, the player's numbers and the
// winning numbers by prize tier. Neither page has a red dot.
#include <algorithm>

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_cloud_purchase_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace festival_cloud_purchase {

namespace {
// Purchases left never go below 0, also when the server counts more than the day allows.
int32_t LeftToday(const FestivalCloudPurchaseRecord& r, const CloudPurchaseConfig& c) {
  return std::max(0, c.dayMaxBuyCount - r.nCurBuyCount);
}
// A '-' anywhere in the text means there are no numbers, so the page builders leave the player's
// list empty instead of splitting it.
bool HasNoNumbers(const std::string& text) { return text.find('-') != std::string::npos; }
}  // namespace

// Splits at '|' and drops empty pieces: "12||34|" gives "12" and "34".
std::vector<std::string> SplitNumbers(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The start may equal the size after a trailing bar; that last pass finds an empty piece and no
  // further bar, and ends the loop.
  while (start <= text.size()) {
    const size_t bar = text.find('|', start);
    const size_t end = bar == std::string::npos ? text.size() : bar;
    if (end > start) out.push_back(text.substr(start, end - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

// Deals the winning numbers out to the tiers in order, as many as each tier has people.
// "11|22|33|44" with people 1, 2, 3 gives "11", "22,33" and "44": `next` runs on across tiers, and
// a tier gets fewer once the pieces run out.
std::vector<std::string> TierNumbers(const std::string& win_text, const std::vector<int32_t>& people) {
  const std::vector<std::string> pieces = SplitNumbers(win_text);
  std::vector<std::string> out;
  size_t next = 0;
  for (int32_t n : people) {
    std::string tier;
    for (int32_t k = 0; k < n && next < pieces.size(); ++k, ++next) tier += (tier.empty() ? "" : ",") + pieces[next];
    // A tier without numbers still adds an empty string, so positions keep matching `people`.
    out.push_back(std::move(tier));
  }
  return out;
}

FestivalPageRecord CloudPurchase(const FestivalCall&, const FestivalCloudPurchaseRecord* r, const CloudPurchaseConfig* c) {
  CloudPurchasePageRecord out;
  // Without the record or the config the page gets a default record, not an empty value.
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nCurBuyCount = LeftToday(*r, *c);
  if (!HasNoNumbers(r->nMyBuyNumber)) out.tMyBuyNumber = SplitNumbers(r->nMyBuyNumber);
  out.tWinNumber = TierNumbers(r->nWinNumber, c->peopleNum);
  out.tConfig = *c;
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord CloudPurchaseTwo(const FestivalCall& call, const FestivalCloudPurchaseRecord* r, const CloudPurchaseTwoConfig* c) {
  CloudPurchaseTwoPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // The day's config: a day without one has no config and no purchases left.
  const int day = call.store ? call.store->GetOpenDayTwo(call.view_name) : 0;
  // Days count from 1, so day 0, which is also what a call without a store gives, must stop here
  // before the index is taken from `day - 1`.
  if (day < 1 || static_cast<size_t>(day) > c->size()) return KindValuePtr::Make(std::move(out));
  out.tConfig = (*c)[static_cast<size_t>(day - 1)];
  // LeftToday reads the day's own limit, so tConfig must be set first.
  out.nCurBuyCount = LeftToday(*r, out.tConfig);
  if (!HasNoNumbers(r->nMyBuyNumber)) {
    // This page holds the player's numbers as one comma-joined string, where CloudPurchase keeps a
    // list.
    for (const std::string& n : SplitNumbers(r->nMyBuyNumber)) out.tMyBuyNumber += (out.tMyBuyNumber.empty() ? "" : ",") + n;
  }
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_cloud_purchase

void RegisterCloudPurchaseKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fc = festival_cloud_purchase;
  FESTIVAL_PAGE_TYPE(kinds, CloudPurchase);
  FESTIVAL_PAGE_TYPE(kinds, CloudPurchaseTwo);
  FillFestivalKind<FestivalCloudPurchaseRecord, CloudPurchaseConfig>(kinds, T::CloudPurchase, {.build = &fc::CloudPurchase});
  // Both kinds read the same server record; this one's config is a list with one entry per day.
  FillFestivalKind<FestivalCloudPurchaseRecord, CloudPurchaseTwoConfig>(kinds, T::CloudPurchaseTwo, {.build = &fc::CloudPurchaseTwo});
}
