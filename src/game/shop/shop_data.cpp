#include "game/shop/shop_data.h"

const std::vector<ShopCfgRow>& ShopData::GetShopCfg(int shop, bool /*sold_only*/) const {
  static const std::vector<ShopCfgRow> kNone;
  auto it = shops_.find(shop);
  return it == shops_.end() ? kNone : it->second;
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
