#pragma once
// The dragon-soul equipment (module DragonEquip/DragonSoulEquipCfg: six positions activated with
// their own item and raised with a material, a suit level over all six, and two appearance
// items) and its exchange shop (module DragonEquip/DragonShopCfg).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kDragonSoulEquipCfg = "DragonEquip/DragonSoulEquipCfg";
inline constexpr std::string_view kDragonShopCfg = "DragonEquip/DragonShopCfg";
}  // namespace server_path

namespace DragonEquipModelEnumValues {
enum : int32_t { WeaponIndex = 1, ClothIndex = 2 };
}

struct DragonCostStep {
  ConsumeList consume;
  FIELDS(consume)
};
struct DragonAttrRow {
  AttrList attr;  // every entry names its profession
  std::optional<int32_t> male;   // level-1 rows of positions 1 and 2: the model for a male role
  std::optional<int32_t> fmale;  // ... and for a female role
  FIELDS(attr, male, fmale)
};
struct DragonSkillRow {
  int32_t job = 0;
  int32_t suitlevel = 0;
  int32_t value = 0;  // shown as value / 100
  FIELDS(job, suitlevel, value)
};
struct DragonSoulEquipTable {
  KeyedRows<int32_t, int32_t> DragonEquip;  // appearance item -> appearance index
  std::vector<int32_t> MaterialsItemID;
  KeyedRows<int32_t, int32_t> ItemIDList;  // the position items (value 1)
  std::vector<std::vector<DragonCostStep>> Consume;  // position, then step s: level s - 1 -> s
  std::vector<std::vector<DragonAttrRow>> AttrCfg;   // position, then level
  std::vector<DragonSkillRow> SkillInfo;
  FIELDS(DragonEquip, MaterialsItemID, ItemIDList, Consume, AttrCfg, SkillInfo)
};

struct DragonShopOffer {
  int32_t posIdx = 0;
  int32_t maxCount = 0;  // 0: no limit
  AwardList awards;
  ConsumeList consumes;
  FIELDS(posIdx, maxCount, awards, consumes)
};
struct DragonShopTable {
  int32_t openDay = 0;
  std::vector<int32_t> materialsItemID;  // the counters' order at the top of the window
  std::vector<DragonShopOffer> itemList;
  FIELDS(openDay, materialsItemID, itemList)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<KeyedRows<std::string, int32_t>> DragonEquipModelEnum;
extern TableGlobal<DragonSoulEquipTable> DragonSoulEquipCfg;
extern TableGlobal<DragonShopTable> DragonShopCfg;

// The first position item's id; position p's item is this + p - 1.
inline constexpr int32_t kDragonFirstPositionItem = 5301;

// The position (1..6) of a position item; nothing for another item.
std::optional<int32_t> DragonPositionOfItem(const DragonSoulEquipTable& t, int32_t item_id);
// The cost of raising position p from `level`; null at the maximum.
const ConsumeEntry* DragonNextCost(const DragonSoulEquipTable& t, int32_t position, int32_t level);
// levels: the server's six levels (position p at p - 1).
bool DragonPositionRemind(const DragonSoulEquipTable& t, int32_t position, const std::vector<int32_t>& levels,
                          const std::function<int64_t(int32_t item_id)>& bag_count);
bool DragonTabRemind(const DragonSoulEquipTable& t, const std::vector<int32_t>& levels,
                     const std::function<int64_t(int32_t item_id)>& bag_count);
// Position p's attributes at `level` (nothing at 0).
const AttrList* DragonPositionAttrs(const DragonSoulEquipTable& t, int32_t position, int32_t level);
// The sum over the positions above level 0 of the entries for `job`.
AttrList DragonTotalAttrs(const DragonSoulEquipTable& t, const std::vector<int32_t>& levels, int32_t job);
// The appearance model of an appearance item for a role's sex: {appearance index, model id};
// nothing for another item or an item that is not of the function-item kind.
struct DragonAppearance {
  int32_t index = 0;  // 1: drawn as a weapon; 2: as a role model
  int32_t model = 0;
};
std::optional<DragonAppearance> DragonAppearanceOf(const DragonSoulEquipTable& t, int32_t item_id,
                                                   bool is_function_item, bool male);
// The lowest of the levels when the highest is above 0, else 0.
int32_t DragonSuitLevel(const std::vector<int32_t>& levels);
// The suit skill value (value / 100) for a profession at a suit level; nothing without a row.
std::optional<double> DragonSuitSkillValue(const DragonSoulEquipTable& t, int32_t job, int32_t suit_level);

struct DragonShopState {
  int32_t left = 0;
  bool limited = false;  // the left count is shown
  bool enabled = true;
};
DragonShopState DragonShopOfferState(const DragonShopOffer& offer, int32_t exchanged);

void RegisterDragonEquipTables(ModuleRegistry& registry);
