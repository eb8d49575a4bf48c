/*
 * Answers how often a shop row was bought, giving 0 for rows without a count.
 */
#include "runtime/models/shop_data.h"

#include "base/log.h"

ShopData::ShopData() : Singleton(this, "[ShopData] Attempt to create a singleton twice!") {}

ShopData::~ShopData() = default;

int ShopData::GetBuyCount(int row_id) const {
  auto it = buy_counts_.find(row_id);
  return it == buy_counts_.end() ? 0 : it->second;
}
