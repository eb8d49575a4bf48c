// The brocade shop's record and red dot (the offers the server put on sale, by the stored
// config's rows, and the player's points), the food boxes (the staged packs of the discount
// page), the word collection (its exchanges against the bag) and the two showcases.
#include "game/bag/item_data.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_shop_show_records.h"

namespace festival_shop_show {

namespace {
int64_t BagCount(int32_t item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }
}  // namespace

FestivalPageRecord BrocadeShop(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r,
                               const std::shared_ptr<const BrocadeShopConfig>& c) {
  BrocadeShopPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  if (r->nMycount) out.nMycount = *r->nMycount;
  else if (!c->empty() && !c->front().consume.empty()) out.nMycount = BagCount(c->front().consume.front().id);
  // In ascending key order; a key that names no config row makes no row.
  for (const auto& [k, entry] : r->tBuyData) {
    if (k < 1 || static_cast<size_t>(k) > c->size()) continue;
    out.tAwardList.push_back(
        {std::shared_ptr<const BrocadeShopRow>(c, &(*c)[static_cast<size_t>(k - 1)]), entry.nCount, entry.nNum, std::string(call.view_name)});
  }
  return KindValuePtr::Make(std::move(out));
}

int BrocadeShopCount(const FestivalCall&, const FestivalShopDiscountThreeRecord* r, const BrocadeShopConfig* c) {
  // Without the server's points nothing counts (the bag's count is only shown).
  if (!r || !c || !r->nMycount) return 0;
  int n = 0;
  for (size_t i = 0; i < c->size(); ++i) {
    const BrocadeShopRow& row = (*c)[i];
    auto it = r->tBuyData.find(static_cast<int32_t>(i + 1));
    const int32_t bought = it != r->tBuyData.end() ? it->second.nCount : 0;
    if (row.needPoint <= *r->nMycount && row.limitCount > bought) ++n;
  }
  return n;
}

FestivalPageRecord MidAutumnFoodBox(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c) {
  MidAutumnFoodBoxPageRecord out;
  const FestivalPageRecord packs = festival_shops::GiftDiscount(call, r, c);
  if (const auto* p = packs.As<GiftDiscountPageRecord>()) out.tListMidAutumn = p->tListDiscount;
  return KindValuePtr::Make(std::move(out));
}

bool BagHoldsAll(const std::vector<FestivalConsume>& need) {
  for (const FestivalConsume& e : need)
    if (BagCount(e.id) < e.count) return false;
  return true;
}

FestivalPageRecord CollectWord(const FestivalCall& call, const std::shared_ptr<const WordExchangeConfig>& c) {
  // The server's record is not read: the bag decides.
  CollectWordPageRecord out;
  if (!c) return KindValuePtr::Make(std::move(out));
  out.sever_config = c;
  for (const WordExchangeRow& row : *c)
    out.tListBossJizi.push_back({std::shared_ptr<const WordExchangeRow>(c, &row), std::string(call.view_name), BagHoldsAll(row.needItems)});
  return KindValuePtr::Make(std::move(out));
}

int CollectWordCount(const FestivalCall&, const FestivalNone*, const WordExchangeConfig* c) {
  if (!c) return 0;
  for (const WordExchangeRow& row : *c)
    if (BagHoldsAll(row.needItems)) return 1;
  return 0;
}

FestivalPageRecord ModelShow(const FestivalCall&, const FestivalNone*, const FestivalShowcaseConfig* c) {
  ModelShowPageRecord out;
  if (c) out.tClientShow = *c;
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord ShowChi(const FestivalCall&, const FestivalNone*, const FestivalShowcaseConfig* c) {
  ShowChiPageRecord out;
  if (c) out.config = *c;
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_shop_show

void RegisterShopShowKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fss = festival_shop_show;
  // The brocade shop's and the word collection's rows hold the stored config itself, so their
  // builders take it shared.
  FillFestivalKind<FestivalShopDiscountThreeRecord, BrocadeShopConfig>(kinds, T::ShopDiscountTwo, {.count = &fss::BrocadeShopCount});
  FestivalPageKind shop;
  shop.build = [](const FestivalCall& call, const KindValuePtr& r, const KindValuePtr& c) {
    return fss::BrocadeShop(call, r.As<FestivalShopDiscountThreeRecord>(), c.Shared<BrocadeShopConfig>());
  };
  kinds.Fill(T::ShopDiscountTwo, shop);
  FillFestivalKind<FestivalNone, WordExchangeConfig>(kinds, T::CollectWord, {.count = &fss::CollectWordCount});
  FestivalPageKind words;
  words.build = [](const FestivalCall& call, const KindValuePtr&, const KindValuePtr& c) {
    return fss::CollectWord(call, c.Shared<WordExchangeConfig>());
  };
  kinds.Fill(T::CollectWord, words);
  FillFestivalKind<FestivalGiftDiscountRecord, GiftDiscountConfig>(kinds, T::MidAutumnFoodBox, {.build = &fss::MidAutumnFoodBox});
  FillFestivalKind<FestivalNone, FestivalShowcaseConfig>(kinds, T::ModelShow, {.build = &fss::ModelShow});
  FillFestivalKind<FestivalNone, FestivalShowcaseConfig>(kinds, T::ShowChi, {.build = &fss::ShowChi});
}
