#pragma once
// The bag's server tables: the storage's size and money caps (BagConfig) and the NPC stores
// (NPCStore; store 1 is the bag shop with its auto-buy columns).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBagConfig = "item/BagConfig";
inline constexpr std::string_view kNPCStore = "item/NPCStore";
inline constexpr std::string_view kStoreConfig = "item/StoreConfig";
}  // namespace server_path

struct BagConfigTable {
  int32_t nDepotPages = 1;  // storage pages
  int32_t nDepotRow = 1;    // rows of one page
  int32_t nDepotCol = 1;    // columns of one page
  int64_t nDepotCoinMax = 0;  // the most coin the storage holds
  int64_t nDepotYbMax = 0;    // the most gold the storage holds
  // The VIP level each storage page needs, page 1 first.
  std::vector<int32_t> DepotOpenCondition;
  FIELDS(nDepotPages, nDepotRow, nDepotCol, nDepotCoinMax, nDepotYbMax, DepotOpenCondition)
};

// One goods row: the item and how many one purchase gives (itemCount, 1 when absent), the
// currency (moneyType, 3 gold) and price (moneyCount), the open-server day from which it is
// sold, whether the shop may buy it by itself (isAutoBuy) and whether that tick is on by
// default (isDefTick).
struct NPCStoreItemRow {
  int32_t id = 0;
  std::optional<int32_t> itemCount;
  int32_t moneyType = 3;
  int32_t moneyCount = 0;
  int32_t limitDay = 0;
  bool isAutoBuy = false;
  bool isDefTick = false;
  FIELDS(id, itemCount, moneyType, moneyCount, limitDay, isAutoBuy, isDefTick)
};
struct NPCStoreRow {
  std::vector<NPCStoreItemRow> items;
  FIELDS(items)
};
using NPCStoreTable = std::vector<NPCStoreRow>;  // by store number, from 1

// One price of a store row: the currency kind, the amount and whether the goods come bound.
struct StorePriceRow {
  int32_t type = 0;
  int32_t price = 0;
  int32_t bind = 0;
  std::optional<int32_t> oldPrice;  // the former price, which some shops show beside the price
  FIELDS(type, price, bind, oldPrice)
};
// One row of a store class: the item sold, how many one purchase gives, the prices (the first is
// the one paid), the tag kind (itemType 1 shows no limit tag) and the purchases allowed
// (singleBuyLimit; absent or 0 for no limit).
struct StoreRow {
  int32_t id = 0;
  int32_t item = 0;
  int32_t buyOnceCount = 1;
  std::vector<StorePriceRow> price;
  int32_t itemType = 0;
  std::optional<int32_t> singleBuyLimit;
  FIELDS(id, item, buyOnceCount, price, itemType, singleBuyLimit)
};
// Store class -> its rows in list order.
using StoreConfigTable = KeyedRows<int32_t, std::vector<StoreRow>>;

// Cells of one storage page (rows × columns; 0 for a table without cells).
int32_t StoragePageCells(const BagConfigTable& t);

extern TableGlobal<BagConfigTable> BagConfig;
extern TableGlobal<NPCStoreTable> NPCStore;
extern TableGlobal<StoreConfigTable> StoreConfig;

void RegisterBagTables(ModuleRegistry& registry);
