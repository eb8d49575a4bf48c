// CommonOTActivityData's shop, gift and exchange builders: the daily shop, the investment plan,
// the gift pack by gear, the special-offer gifts with purchase tiers, the refreshing discount
// shop and the word exchange. Each takes the server entry (absent: an empty one) and the tab's
// config and returns the record's builder fields; none of them throws or reads past a list.
// Registered in the kinds table by RegisterShopKinds.
#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/log.h"
#include "game/common/item_num_hook.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "game/common_ot_activity/ot_shops.h"

namespace {

// Server lists are 1-based and may be shorter than the config's, so a position outside the list
// gives nothing and the caller picks the default.
template <class V>
std::optional<V> ShopNth(const std::optional<std::vector<V>>& list, int64_t i) {
  if (!list || i < 1 || static_cast<size_t>(i) > list->size()) return std::nullopt;
  return (*list)[static_cast<size_t>(i) - 1];
}

// The pointer form for config lists: it points into the list, so the config must outlive the
// result. An unset position gives null just like one out of range.
template <class V>
const V* ShopAt(const std::vector<V>& list, std::optional<int32_t> i) {
  if (!i || *i < 1 || static_cast<size_t>(*i) > list.size()) return nullptr;
  return &list[static_cast<size_t>(*i) - 1];
}

// Reads the bag as it is at the time of the call. An empty cost list counts as held.
bool ShopBagHolds(const AwardList& costs) {
  for (const AwardEntry& c : costs)
    if (ItemNumInBag(c.id) < c.count) return false;
  return true;
}

// ---- kind 6

std::optional<OtDailyShopRecord> BuildDailyShop(const OtBuildArgs& a, const OtDailyShopEntry* e,
                                                const OtDailyShopConfig* c) {
  const OtDailyShopEntry entry = e ? *e : OtDailyShopEntry{};
  OtDailyShopRecord r;
  if (!c) return r;
  // Without an open_day the shop shows the list of day 1.
  auto day = c->days.find(entry.open_day.value_or(1));
  if (day == c->days.end()) return r;  // a day the config has no list for: an empty shop
  int64_t position = 0;
  for (const OtShopRow& row : day->second) {
    ++position;
    const int32_t bought = ShopNth(entry.ary, position).value_or(0);
    // The purchases left are kept from going below 0: a limit of 5 with 7 bought gives 0. The
    // bought count is matched by place in the day's list, so the order of that list matters.
    r.shopItemAry.push_back({&row, row.price, std::max(0, row.limitCount - bought), a.view_name, a.act_type});
  }
  return r;
}

// ---- kind 10

std::optional<OtInvestRecord> BuildInvest(const OtBuildArgs&, const OtInvestEntry* e, const OtInvestConfig*) {
  OtInvestRecord r;
  // Bit i tells whether day i + 1 was received: a rewardList of 5 gives 1, 0, 1 and then zeros.
  // The unsigned cast keeps the shift from dragging in a sign bit, and an absent entry gives zeros
  // for all kDays.
  const auto bits = static_cast<uint32_t>(e ? e->rewardList.value_or(0) : 0);
  for (int i = 0; i < OtInvestRecord::kDays; ++i) r.receiveList.push_back(static_cast<int32_t>((bits >> i) & 1u));
  return r;
}

// ---- kind 11

std::optional<OtGearGiftRecord> BuildGearGift(const OtBuildArgs& a, const OtGearGiftEntry* e, const OtGearGiftConfig* c) {
  const OtGearGiftEntry entry = e ? *e : OtGearGiftEntry{};
  OtGearGiftRecord r;
  const auto* gear = c ? ShopAt(c->gears, entry.nGear) : nullptr;
  const auto* gifts = gear ? ShopAt(*gear, entry.configIndex) : nullptr;
  // Both nGear and configIndex must be present and within the config; there is no default gear or
  // day here, and the record stays at its initial values.
  if (!gifts) {
    DebugLog("operation gift pack: ", a.view_name, " act ", a.act_type, " has no gifts for gear ",
             entry.nGear.value_or(0), " day ", entry.configIndex.value_or(0));
    return r;
  }
  r.maxGiftCount = static_cast<int32_t>(gifts->size());
  const int32_t next = entry.payIndex.value_or(0);
  // payIndex is the 1-based gift due next, so with 3 gifts a 4 means all are bought.
  r.isBuyAll = next > r.maxGiftCount;
  // Once all are bought the last gift stays on show. A missing payIndex reads as 0, which is no
  // position, so cfg is then null and a reader must test it.
  r.cfg = r.isBuyAll ? (gifts->empty() ? nullptr : &gifts->back()) : ShopAt(*gifts, next);
  return r;
}

// ---- kind 19

std::optional<OtTehuiRecord> BuildTehui(const OtBuildArgs& a, const OtIndexedBuyEntry* e, const OtTehuiConfig* c) {
  OtTehuiRecord r;
  if (!c) return r;
  // Keeps "no number for this gift" apart from 0 bought, since the tier choice below moves on only
  // when a number is there.
  auto bought = [&](int32_t gift) -> std::optional<int32_t> {
    if (!e || !e->ary) return std::nullopt;
    auto it = e->ary->find(gift);
    return it == e->ary->end() ? std::nullopt : std::optional<int32_t>(it->second);
  };
  // The tier shown and the top tier of each gift.
  std::map<int32_t, int32_t> shown, top;
  for (const DiscountGiftRow& row : *c) {
    const std::optional<int32_t> b = bought(row.index);
    auto [it, first] = shown.emplace(row.index, row.subIndex);
    // Shows the highest tier up to one past those bought. For tiers 1, 2, 3 with 1 bought, it
    // moves from 1 to 2 and stops, as 3 is above 1 + 1. Without a number the first row listed
    // stays.
    if (!first && b && row.subIndex > it->second && row.subIndex <= *b + 1) it->second = row.subIndex;
    // emplace leaves an existing entry alone and returns it, so the same line starts and updates
    // the top tier.
    int32_t& t = top.emplace(row.index, row.subIndex).first->second;
    t = std::max(t, row.subIndex);
  }
  // Needs a second pass, because the tier shown and the top tier are not settled until the whole
  // config has been read. With top tier 3 and 1 bought, 2 are left.
  for (const DiscountGiftRow& row : *c) {
    if (row.subIndex != shown[row.index]) continue;
    const int64_t yb = row.consumes.empty() ? 0 : row.consumes.front().count;
    const int32_t left = std::max(0, top[row.index] - bought(row.index).value_or(0));
    r.showItem.push_back({&row, row.index, row.originalPrice, yb, a.view_name, a.act_type, left});
  }
  return r;
}

// ---- kind 20

std::optional<OtDiscountRecord> BuildDiscount(const OtBuildArgs& a, const OtIndexedBuyEntry* e,
                                              const TimelimitDiscountConfig* c) {
  OtDiscountRecord r;
  if (!c) return r;
  for (const DiscountGoodsRow& row : c->list) {
    r.previewItem.push_back(&row);
    // Without server data the goods still fill the preview, and the refresh terms below are still
    // set from the config.
    if (!e || !e->ary) continue;
    auto it = e->ary->find(row.index);
    if (it == e->ary->end()) continue;  // not on sale now: only in the preview
    r.showItem.push_back({&row, DiscountPurchasesLeft(row, it->second), a.view_name, a.act_type});
  }
  r.needYB = c->refreshYb;
  r.freshCount = c->limitCount;
  r.freshTime = c->refreshTime;
  return r;
}

// ---- kind 35

std::optional<OtExchangeRecord> BuildExchange(const OtBuildArgs&, const OtExchangeEntry* e, const OtExchangeConfig* c) {
  OtExchangeRecord r;
  if (!c) return r;
  int64_t position = 0;
  for (const OtExchangeRow& row : *c) {
    ++position;
    const std::optional<int32_t> made = e ? ShopNth(e->ary, position) : std::nullopt;
    // The limit binds only when both the count made and the limit are known; 2 made of a limit of
    // 2 is no longer under it.
    const bool under_limit = !(made && row.limit) || *made < *row.limit;
    // The mark is worked out from the bag at build time, so it goes stale until the record is
    // built again.
    r.tConfig.push_back({&row, ShopBagHolds(row.consumes) && under_limit ? 1 : 0});
  }
  return r;
}

// ---- reading

}  // namespace

bool OtDailyShopConfig::ReadJson(std::string_view json, OtDailyShopConfig& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  // A discarded parse is not an object either, so this one test covers broken text as well as the
  // wrong shape.
  if (!j.is_object()) {
    error = "expected a table of day lists";
    return false;
  }
  constexpr std::string_view kPrefix = "list";
  for (const auto& [key, rows] : j.items()) {
    int32_t day = 0;
    const char* digits = key.data() + kPrefix.size();
    const char* end = key.data() + key.size();
    const bool named = key.size() > kPrefix.size() && key.compare(0, kPrefix.size(), kPrefix) == 0;
    auto [p, ec] = named ? std::from_chars(digits, end, day) : std::from_chars_result{digits, std::errc::invalid_argument};
    // The digits must fill the rest of the key and give a day from 1 up: "list12" is day 12, while
    // "list", "list0" and "list3x" are refused. One bad key fails the whole config.
    if (!named || ec != std::errc() || p != end || day < 1) {
      error = key + ": expected a day list named list<day>";
      return false;
    }
    if (!refl::TryFromJson(rows, out.days[day], key, error)) return false;
  }
  return true;
}

bool OtGearGiftConfig::ReadJson(std::string_view json, OtGearGiftConfig& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_array()) {
    error = "expected a list of gears";
    return false;
  }
  for (size_t g = 0; g < j.size(); ++g) {
    const std::string at = "[" + std::to_string(g + 1) + "]";
    if (!j[g].is_array()) {
      error = at + ": expected a list of days";
      return false;
    }
    // The reference stays valid through the inner loop, since gears does not grow again until the
    // next gear.
    auto& days = out.gears.emplace_back();
    for (size_t d = 0; d < j[g].size(); ++d) {
      const nlohmann::json& day = j[g][d];
      const std::string day_at = at + "[" + std::to_string(d + 1) + "]";
      // A day may be the gift list itself or a table holding it under giftCfg. contains must be
      // asked first, because indexing a const object by a missing key is not allowed.
      const nlohmann::json& gifts = day.is_object() && day.contains("giftCfg") ? day["giftCfg"] : day;
      if (!gifts.is_array()) {
        error = day_at + ": expected a list of gifts or a table with giftCfg";
        return false;
      }
      // A day with an empty list still takes its place, so positions go on matching the entry's
      // configIndex.
      if (!refl::TryFromJson(gifts, days.emplace_back(), day_at, error)) return false;
    }
  }
  return true;
}

// Counts the bag anew at each call, so the cost part follows the bag even when the record was
// built earlier. A remind value of 0 switches the mark off.
bool GetCollectWordRemid(const OtExchangeItem& row) { return row.cfg && ShopBagHolds(row.cfg->consumes) && row.remind != 0; }

// The config and record types given here must match the builder's signature. Kinds 19 and 20 read
// the same entry type, whose ary maps an index to a count instead of being a list by position.
void RegisterShopKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterShopKinds";
  RegisterOtKind<6, OtDailyShopConfig, OtDailyShopRecord>(kinds, by, {.build = &BuildDailyShop});
  RegisterOtKind<10, OtInvestConfig, OtInvestRecord>(kinds, by, {.build = &BuildInvest});
  RegisterOtKind<11, OtGearGiftConfig, OtGearGiftRecord>(kinds, by, {.build = &BuildGearGift});
  RegisterOtKind<19, OtTehuiConfig, OtTehuiRecord>(kinds, by, {.build = &BuildTehui});
  RegisterOtKind<20, TimelimitDiscountConfig, OtDiscountRecord>(kinds, by, {.build = &BuildDiscount});
  RegisterOtKind<35, OtExchangeConfig, OtExchangeRecord>(kinds, by, {.build = &BuildExchange});
}
