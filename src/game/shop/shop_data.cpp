/*
 * Answers what the shops sell, at which price, how often a row was bought and how much money the
 * player holds. Rows given through SetShopCfg take precedence; otherwise they are converted from
 * the store table on first request and kept. The item lookups all search the mall shop's rows.
 */
#include "game/shop/shop_data.h"

#include "config/server/bag_tables.h"
#include "game/common/money_type.h"
#include "runtime/models/role_data.h"

ShopData::ShopData() : Singleton(this, "[ShopData] Attemp to create a singleton twice !") {}

void ShopData::SetShopCfg(int shop, std::vector<ShopCfgRow> rows) { shops_[shop] = std::move(rows); }
std::vector<ShopCfgRow> ShopData::GetBackHomeCfg() const { return OffersOf(StoneShop::BACK_HOME); }
std::vector<ShopCfgRow> ShopData::GetRandomCfg() const { return OffersOf(StoneShop::RANDOM_STONE); }
std::vector<ShopCfgRow> ShopData::GetMedicineCfg() const { return OffersOf(StoneShop::MEDICINE); }
// Replaces all counts, so rows left out read 0 again, while SetBuyCount changes a single row.
void ShopData::SetBuyCountData(std::unordered_map<int, int> counts) { buy_counts_ = std::move(counts); }
void ShopData::SetBuyCount(int row_id, int count) { buy_counts_[row_id] = count; }
std::string ShopData::GetMoneyTypeIcon(int money_type) {
  return "res/xui/common/money_" + std::to_string(money_type) + ".png";
}

// Returns a reference, so a shop that isn't found yields a shared empty list. That result is not
// kept, which lets a later call find the shop once the table is there.
const std::vector<ShopCfgRow>& ShopData::GetShopCfg(int shop, bool /*sold_only*/) const {
  static const std::vector<ShopCfgRow> kNone;
  auto it = shops_.find(shop);
  if (it != shops_.end()) return it->second;
  if (auto made = shipped_.find(shop); made != shipped_.end()) return made->second;
  const StoreConfigTable* table = StoreConfig.get();
  // The default iterator only fills the place when there is no table; the next line tests the
  // table first, so it is never compared.
  auto found = table ? table->find(shop) : StoreConfigTable::const_iterator{};
  if (!table || found == table->end()) return kNone;
  const std::vector<StoreRow>* rows = &found->second;
  std::vector<ShopCfgRow> out;
  for (const StoreRow& r : *rows) {
    ShopCfgRow row;
    row.id = r.id;
    row.item = r.item;
    row.buyOnceCount = r.buyOnceCount;
    for (const StorePriceRow& p : r.price) row.prices.push_back(ShopPrice{p.type, p.price, p.bind, p.oldPrice.value_or(0)});
    // The row's single price is the first of its price list; a row without prices keeps its
    // default.
    if (!row.prices.empty()) row.price = row.prices.front().price;
    row.itemType = r.itemType;
    row.singleBuyLimit = r.singleBuyLimit;
    out.push_back(std::move(row));
  }
  return shipped_[shop] = std::move(out);
}

// Returns copies, in shop order, so the result stays valid when the shop's rows are replaced.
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

// The first matching row wins. The pointer leads into the stored rows, so it must not be kept
// across a SetShopCfg for the mall shop.
const ShopCfgRow* ShopData::GetItemPriceCfg(int item_id) const {
  for (const ShopCfgRow& r : GetShopCfg(kMallShop))
    if (r.item == item_id) return &r;
  return nullptr;
}

// The store's prices name the four money kinds of the money bar by their own numbers (EMONEYTYPE);
// any other kind is a currency by its award kind, held where the bag's currency amounts are read.
std::optional<MoneyAttrKey> ShopData::GetMoneyObjAttrIndex(int money_type) {
  // False marks a key among the role's main attributes, which is how GetMoneyOwned picks the
  // getter.
  auto obj = [](OBJ_ATTR k) { return MoneyAttrKey{false, static_cast<int>(k)}; };
  switch (money_type) {
    case EMONEYTYPE::MTBINDCOIN: return obj(OBJ_ATTR::ACTOR_BIND_COIN);
    case EMONEYTYPE::MTCOIN: return obj(OBJ_ATTR::ACTOR_COIN);
    case EMONEYTYPE::MTBINDYUANBAO: return obj(OBJ_ATTR::ACTOR_BIND_GOLD);
    case EMONEYTYPE::MTYUANBAO: return obj(OBJ_ATTR::ACTOR_GOLD);
    default: return CurrencyAttrOf(money_type);
  }
}

// An unknown money kind and a missing role model both read as 0, so a caller can't tell them from
// an empty purse.
int64_t ShopData::GetMoneyOwned(int money_type) {
  const std::optional<MoneyAttrKey> holder = GetMoneyObjAttrIndex(money_type);
  if (!holder || !RoleData::Instance) return 0;
  return holder->other ? RoleData::Instance->GetOtherAttr(static_cast<OTHER_OBJ_ATTR>(holder->key))
                       : RoleData::Instance->GetAttr(static_cast<OBJ_ATTR>(holder->key));
}
