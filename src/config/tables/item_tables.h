#pragma once
// The item tables. StdItems holds rows by item id; StdItems2 and StdItems3 are dense lists of
// consecutive ids, each from the id of its first row: an id below StdItems2's first id is
// StdItems's, one from there up to below StdItems3's first id is StdItems2's, any higher one is
// StdItems3's. tagAwardItemIdDef maps an award type (tagAwardType) to the virtual item that shows
// that award in an item cell. These modules are on the start-up load list and stay loaded.
//
// The generated item tables ("expense_auto", "gift_auto", "equipment_auto", "other_auto",
// "virtual_auto" under scripts/config/auto_new/item/) load on demand through the configuration
// loader's GetAutoItemConfig; each maps an item id (a gift id for the gifts) to its row.
//
// FindItemRow is the raw row of the tables; the item model completes and caches its own copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/tables/item_config.h"
#include "config/core/table_global.h"

class ModuleRegistry;

namespace table_path {
inline constexpr std::string_view kItemFolder = "scripts/config/item/";
inline constexpr std::string_view kStdItems = "scripts/config/item/StdItems";
inline constexpr std::string_view kStdItems2 = "scripts/config/item/StdItems2";
inline constexpr std::string_view kStdItems3 = "scripts/config/item/StdItems3";
inline constexpr std::string_view kAwardItemIdDef = "scripts/config/item/tagAwardItemIdDef";
inline constexpr std::string_view kIdentyTreasureCfg = "scripts/config/item/IdentyTreasureCfg";
// The generated item tables, below scripts/config/auto_new/item/.
inline constexpr std::string_view kAutoItemFolder = "scripts/config/auto_new/item/";
inline constexpr std::string_view kExpenseAuto = "expense_auto";
inline constexpr std::string_view kGiftAuto = "gift_auto";
inline constexpr std::string_view kEquipmentAuto = "equipment_auto";
inline constexpr std::string_view kOtherAuto = "other_auto";
inline constexpr std::string_view kVirtualAuto = "virtual_auto";
// The equipment forge rows (quality and strengthen percentages), on demand.
inline constexpr std::string_view kEquipForge = "equipforge_auto";
}  // namespace table_path

using ItemRowTable = KeyedRows<int32_t, ItemConfigRecord>;
using ItemRowList = std::vector<ItemConfigRecord>;
// A generated item table: item id -> row.
using ItemAutoTable = KeyedRows<int32_t, ItemConfigRecord>;
// A gift row: every column is a number ("id", "item_num", then "item_<i>_id", "item_<i>_num",
// "is_bind_<i>" for i from 1 to item_num).
using GiftRow = KeyedRows<std::string, int64_t>;
using GiftAutoTable = KeyedRows<int32_t, GiftRow>;
// tagAwardItemIdDef: award type -> the virtual item that shows it.
using AwardItemTable = KeyedRows<int32_t, int32_t>;

// The identify treasures: per treasure t (from 1) and position p (from 1), the item that raises
// the position (MaterialItemIDList), per level the cost (Consume) and the attributes (AttrCfg);
// per treasure the effect of its model (ModelIDList) and its suit rows in rising nSuitLevel
// (SuitAttrCfg).
struct IdentyTreasureCost {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(type, id, count)
};
struct IdentyTreasureConsumeRow {
  std::vector<IdentyTreasureCost> consume;
  FIELDS(consume)
};
struct IdentyTreasureAttr {
  int32_t type = 0;
  double value = 0;
  std::optional<int32_t> job;
  FIELDS(type, value, job)
};
struct IdentyTreasureSuitRow {
  int32_t nSuitLevel = 0;
  std::vector<IdentyTreasureAttr> attr;
  FIELDS(nSuitLevel, attr)
};
struct IdentyTreasureTable {
  std::vector<std::vector<std::vector<IdentyTreasureConsumeRow>>> Consume;    // treasure, position, level
  std::vector<std::vector<std::vector<std::vector<IdentyTreasureAttr>>>> AttrCfg;  // treasure, position, level
  std::vector<int32_t> ModelIDList;
  std::vector<std::vector<int32_t>> MaterialItemIDList;
  std::vector<std::vector<IdentyTreasureSuitRow>> SuitAttrCfg;
  FIELDS(Consume, AttrCfg, ModelIDList, MaterialItemIDList, SuitAttrCfg)
};

struct EquipQualityRow {
  int32_t quality = 0;
  int32_t attr_percent = 0;
  FIELDS(quality, attr_percent)
};
struct EquipStrengthRow {
  int32_t strength_level = 0;
  int32_t add_percent = 0;
  FIELDS(strength_level, add_percent)
};
struct EquipForgeTable {
  std::vector<EquipQualityRow> up_quality;
  std::vector<EquipStrengthRow> strength_base;
  FIELDS(up_quality, strength_base)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<ItemRowTable> StdItems;
extern TableGlobal<ItemRowList> StdItems2;
extern TableGlobal<ItemRowList> StdItems3;
extern TableGlobal<AwardItemTable> tagAwardItemIdDef;
extern TableGlobal<IdentyTreasureTable> IdentyTreasureCfg;

// The table row of an item id (the table chosen by the first ids of StdItems2 and StdItems3, a
// list by position); null for an id no table holds, also when the tables are not loaded.
const ItemConfigRecord* FindItemRow(int32_t item_id);
// The virtual item of an award type; nothing for a type without one.
std::optional<int32_t> AwardItemId(int32_t award_type);
// A gift row's column, 0 when absent.
int64_t GiftColumn(const GiftRow& row, std::string_view name);

// Registers the item modules (the three tables, the award map, the identify-treasure groups,
// the generated item tables and the forge rows).
void RegisterItemTables(ModuleRegistry& registry);

// The invariants of the item tables: unique ids, ids equal to their keys, the two lists dense
// and each above the table before it, every award item and every id of the generated tables
// (gift contents included) resolvable. One text per break.
struct ItemTablesView {
  const ItemRowTable* items = nullptr;
  const ItemRowList* items2 = nullptr;
  const ItemRowList* items3 = nullptr;
  const AwardItemTable* award_items = nullptr;
  std::vector<std::pair<std::string, const ItemAutoTable*>> autos;
  const GiftAutoTable* gifts = nullptr;
};
std::vector<std::string> CheckItemTables(const ItemTablesView& v);
