// The shop pages' records and the points exchange's red dot: the flash sale and the points
// exchange (offers the server put on sale, by their config rows), the staged gift packs (the
// stage bought so far of each pack), the daily pack (today's levels bought) and the New-Year
// shopping (today's goods and the seven-day showcase).
#include <algorithm>

#include "base/log.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_shop_records.h"

namespace festival_shops {

namespace {
template <class V>
auto At(const std::vector<V>& v, size_t k) -> V {
  return k < v.size() ? v[k] : V{};
}
}  // namespace

FestivalPageRecord ShopDiscount(const FestivalCall& call, const FestivalShopDiscountRecord* r, const FlashSaleConfig* c) {
  ShopDiscountPageRecord out;
  if (c) out.tConfigList = c->list;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nNextTime = r->nextTime;
  // In ascending key order; a key that names no pool row makes no row.
  for (const auto& [k, entry] : r->tBuyData) {
    if (k < 1 || static_cast<size_t>(k) > c->list.size()) continue;
    FlashSaleItem row;
    static_cast<FlashSaleRow&>(row) = c->list[static_cast<size_t>(k - 1)];
    row.count = entry.nCount;
    row.nNum = entry.nNum;
    row.view_name = std::string(call.view_name);
    out.tAwardList.push_back(std::move(row));
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord ShopDiscountThree(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r, const ExchangeConfig* c) {
  ShopDiscountThreePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nMycount = r->nMycount.value_or(0);
  for (const auto& [k, entry] : r->tBuyData) {
    if (k < 1 || static_cast<size_t>(k) > c->size()) continue;
    ExchangeItem row;
    static_cast<ExchangeRow&>(row) = (*c)[static_cast<size_t>(k - 1)];
    row.nCount = entry.nCount;
    row.nNum = entry.nNum;
    row.view_name = std::string(call.view_name);
    row.nJiFen = out.nMycount;
    out.tAwardList.push_back(std::move(row));
  }
  return KindValuePtr::Make(std::move(out));
}

int ShopDiscountThreeCount(const FestivalCall&, const FestivalShopDiscountThreeRecord* r, const ExchangeConfig* c) {
  if (!r || !c || !r->nMycount) return 0;
  int n = 0;
  for (size_t i = 0; i < c->size(); ++i) {
    const ExchangeRow& row = (*c)[i];
    auto it = r->tBuyData.find(static_cast<int32_t>(i + 1));
    const int32_t bought = it != r->tBuyData.end() ? it->second.nCount : 0;
    // Gold rows are held against the points too; an unlimited row (0) never counts.
    if (row.needPoint <= *r->nMycount && row.limitCount - bought > 0) ++n;
  }
  return n;
}

namespace {
GiftDiscountPageRecord Packs(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c) {
  GiftDiscountPageRecord out;
  if (!r || !c) return out;
  for (size_t k = 0; k < c->size(); ++k)
    out.tListDiscount.push_back({(*c)[k], std::string(call.view_name), At(r->gift_list, k), static_cast<int>(k + 1)});
  return out;
}

// The flower quest comes with the give-flower record (ours); the window's special list keeps it.
void GiveFlowerAfterStore(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig*) {
  CommonNewActivityData* store = CommonNewActivityData::Instance;
  if (!r || !store || store != call.store || (!r->nQuestVal && !r->nQuestCfg)) return;
  store->SetSpecialList(call.view_name, 2, {r->nQuestVal.value_or(0), r->nQuestCfg.value_or(0)});
}
}  // namespace

FestivalPageRecord GiftDiscount(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c) {
  return KindValuePtr::Make(Packs(call, r, c));
}

FestivalPageRecord GiveFlower(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c) {
  GiftDiscountPageRecord out = Packs(call, r, c);
  if (r && call.store) {
    const CommonNewActivityData::SpecialEntry& quest = call.store->GetSpecialList(call.view_name)[1];
    out.nQuestVal = quest.nQuestVal;
    out.nQuestCfg = quest.nQuestCfg;
    out.has_quest = true;
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord GiftBuy(const FestivalCall&, const FestivalGiftBuyRecord* r, const GiftBuyConfig* c) {
  // Built with the config alone too: without a record it is day 1 with nothing bought.
  GiftBuyPageRecord out;
  if (c) out.config = *c;
  if (r) {
    out.day = r->open_day > 0 ? r->open_day : 1;
    out.level = out.day >= 1 ? At(r->gift_list, static_cast<size_t>(out.day - 1)) : 0;
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord NewYearShopping(const FestivalCall& call, const FestivalNewYearShoppingRecord* r,
                                   const NewYearShoppingConfig* c) {
  // No record at all until the server sends one: the page draws nothing.
  if (!r) return {};
  NewYearShoppingPageRecord out;
  out.openDay = call.store ? call.store->GetOpenDay(call.view_name) : 0;
  if (!c) return KindValuePtr::Make(std::move(out));
  for (const NewYearDay& day : *c) out.itemShow.push_back(day.item);
  if (c->size() > static_cast<size_t>(kShowcaseDays)) {
    static bool logged = false;
    if (!logged) {
      logged = true;
      ErrorLog("[CommonNewActivityData] ", call.view_name, " New-Year shopping has ", c->size(), " days: the showcase shows its first ",
               kShowcaseDays);
    }
  }
  // A day without a config day has no goods.
  if (out.openDay >= 1 && static_cast<size_t>(out.openDay) <= c->size()) {
    const std::vector<NewYearGood>& goods = (*c)[static_cast<size_t>(out.openDay - 1)].ItemList;
    for (size_t i = 0; i < goods.size(); ++i) {
      const FestivalNewYearBuyEntry e = At(r->tBuyList, i);
      out.itemData.push_back({goods[i], e.buyCount, e.discountBuyCount});
    }
  }
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_shops

void RegisterShopPageKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fs = festival_shops;
  FillFestivalKind<FestivalShopDiscountRecord, FlashSaleConfig>(kinds, T::ShopDiscount, {.build = &fs::ShopDiscount});
  FillFestivalKind<FestivalShopDiscountThreeRecord, ExchangeConfig>(
      kinds, T::ShopDiscountThree, {.build = &fs::ShopDiscountThree, .count = &fs::ShopDiscountThreeCount});
  FillFestivalKind<FestivalGiftDiscountRecord, GiftDiscountConfig>(kinds, T::GiftDiscount, {.build = &fs::GiftDiscount});
  FillFestivalKind<FestivalGiftDiscountRecord, GiftDiscountConfig>(
      kinds, T::GiveFlower, {.build = &fs::GiveFlower, .after_store = &fs::GiveFlowerAfterStore});
  FillFestivalKind<FestivalGiftBuyRecord, GiftBuyConfig>(kinds, T::GiftBuy, {.build = &fs::GiftBuy});
  FillFestivalKind<FestivalNewYearShoppingRecord, NewYearShoppingConfig>(kinds, T::NewYearShopping, {.build = &fs::NewYearShopping});
}
