#include "game/shop/shop_data.h"

#include "config/server/bag_tables.h"

const std::vector<ShopCfgRow>& ShopData::GetShopCfg(int shop, bool /*sold_only*/) const {
  static const std::vector<ShopCfgRow> kNone;
  auto it = shops_.find(shop);
  if (it != shops_.end()) return it->second;
  if (auto made = shipped_.find(shop); made != shipped_.end()) return made->second;
  const StoreConfigTable* table = StoreConfig.get();
  auto found = table ? table->find(shop) : StoreConfigTable::const_iterator{};
  if (!table || found == table->end()) return kNone;
  const std::vector<StoreRow>* rows = &found->second;
  std::vector<ShopCfgRow> out;
  for (const StoreRow& r : *rows) {
    ShopCfgRow row;
    row.id = r.id;
    row.item = r.item;
    row.buyOnceCount = r.buyOnceCount;
    for (const StorePriceRow& p : r.price) row.prices.push_back(ShopPrice{p.type, p.price, p.bind});
    if (!row.prices.empty()) row.price = row.prices.front().price;
    row.itemType = r.itemType;
    row.singleBuyLimit = r.singleBuyLimit;
    out.push_back(std::move(row));
  }
  return shipped_[shop] = std::move(out);
}

std::vector<ShopCfgRow> ShopData::OffersOf(int item_id) const {
  std::vector<ShopCfgRow> out;
  for (const ShopCfgRow& r : GetShopCfg(kMallShop))
    if (r.item == item_id) out.push_back(r);
  return out;
}

int ShopData::GetBuyCount(int row_id) const {
  auto it = buy_counts_.find(row_id);
  return it == buy_counts_.end() ? 0 : it->second;
}
