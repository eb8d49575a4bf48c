#pragma once
// ShopData: the mall's offers by shop number, as the quick-buy lists read them, and what the
// role has bought, by shop row id, as the server reports it. The mall's window and messages fill
// the rows; until then a shop holds what was set (none at start).
//
// Every file of a feature includes this header (the bag's item model and the precompiled header
// do): the members that copy or insert rows are defined in shop_data.cpp, so the map and vector
// code they need is compiled there once and not again in each of those files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/common/currency_attr.h"
#include "game/common/module_object.h"

// Item ids that pick a quick-buy list.
namespace StoneShop {
inline constexpr int BACK_HOME = 33;
inline constexpr int MEDICINE = 30;
inline constexpr int RANDOM_STONE = 34;
}  // namespace StoneShop

struct ShopMaterial {
  int32_t id = 0;
  int32_t count = 0;
};

// One price of an offer: the currency kind, the amount and whether the goods come bound.
struct ShopPrice {
  int32_t type = 0;
  int32_t price = 0;
  int32_t bind = 0;
  int32_t oldPrice = 0;  // the former price; 0 when the row names none
};

// One offer of a shop. `price` is the amount of the first price, which the quick-buy lists show;
// `prices` holds every price of the offer (the first is the one paid).
struct ShopCfgRow {
  int32_t id = 0;    // the offer's number
  int32_t item = 0;  // the item sold
  int32_t price = 0;
  int32_t buyOnceCount = 1;
  std::optional<int32_t> quickBuyType;  // QuickBuyType of the quick-buy list it belongs to
  std::vector<ShopMaterial> materials;  // filled by the quick-buy lists
  std::vector<ShopPrice> prices;
  int32_t itemType = 0;                 // 1: no limit tag
  std::optional<int32_t> singleBuyLimit;  // purchases allowed; absent or 0 for no limit
};

class ShopData : public Singleton<ShopData> {
 public:
  // The mall shop whose offers make the quick-buy lists.
  static constexpr int kMallShop = 2;

  ShopData();

  // The shop's rows in list order (empty for an unknown shop): the rows set for it, or else the
  // shipped store table's rows of that store class. `sold_only` is kept for the mall's own
  // filter; every row counts here.
  const std::vector<ShopCfgRow>& GetShopCfg(int shop, bool sold_only = true) const;
  void SetShopCfg(int shop, std::vector<ShopCfgRow> rows);
  // The mall's offers of one item: the back-home stones, the random stones, the medicine.
  std::vector<ShopCfgRow> GetBackHomeCfg() const;
  std::vector<ShopCfgRow> GetRandomCfg() const;
  std::vector<ShopCfgRow> GetMedicineCfg() const;

  void SetBuyCountData(std::unordered_map<int, int> counts);
  void SetBuyCount(int row_id, int count);
  const std::unordered_map<int, int>& GetBuyCountData() const { return buy_counts_; }
  int GetBuyCount(int row_id) const;  // 0 when never bought
  // The god-field shop is open (closed until the shop's state says otherwise).
  bool IsGodFieldOpen() const { return god_field_open_; }
  void SetGodFieldOpen(bool open) { god_field_open_ = open; }
  // The icon of a currency kind (a money type number), from the common image folder.
  static std::string GetMoneyTypeIcon(int money_type);
  // The first mall row that sells the item; null for none.
  const ShopCfgRow* GetItemPriceCfg(int item_id) const;
  // The role attribute that holds a price's currency: the money bar's kinds (EMONEYTYPE) by their
  // numbers, any other kind by its award kind; nothing for a kind that no attribute holds.
  static std::optional<MoneyAttrKey> GetMoneyObjAttrIndex(int money_type);
  // The role's amount of that currency; 0 for a kind no attribute holds.
  static int64_t GetMoneyOwned(int money_type);

 private:
  std::vector<ShopCfgRow> OffersOf(int item_id) const;
  std::map<int, std::vector<ShopCfgRow>> shops_;
  // The store table's classes as offers, made on first use.
  mutable std::map<int, std::vector<ShopCfgRow>> shipped_;
  std::unordered_map<int, int> buy_counts_;
  bool god_field_open_ = false;
};
