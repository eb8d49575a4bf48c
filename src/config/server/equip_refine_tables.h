#pragma once
// Two tables of the refinement screens: the awakening of the three-countries pieces
// (Equip/TCEquipAwakenConfig, by country 1 to 4) and the attaching soul of the worn positions
// (Equip/EquipPosFuMoConfig, by page 1 to 4). Costs and attributes are lists by position key,
// then by level (both from 1): the list at [key][level] is what reaching that level costs or
// gives, and the row count at a key is the position's top level.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kTCEquipAwakenConfig = "Equip/TCEquipAwakenConfig";
inline constexpr std::string_view kEquipPosFuMoConfig = "Equip/EquipPosFuMoConfig";
}  // namespace server_path

// An awakening level's two percentage bonuses with their labels; either pair may be absent.
struct AwakenBonus {
  std::optional<int32_t> baseRate;
  std::optional<std::string> baseRateZi;
  std::optional<int32_t> pointRate;
  std::optional<std::string> pointZi;
  FIELDS(baseRate, baseRateZi, pointRate, pointZi)
};
using AwakenBonusTable = std::vector<std::vector<AwakenBonus>>;  // key, then level

struct TCEquipAwakenTable {
  std::vector<std::vector<int32_t>> equipPos;  // country, then the slot numbers in key order
  std::vector<std::string> indexToCon;         // country -> the member holding its cost table
  std::vector<std::string> indexToEffect;      // country -> the member holding its bonus table
  RefineCostTable awakenConsumes1, awakenConsumes2, awakenConsumes3, awakenConsumes4;
  FIELDS(equipPos, indexToCon, indexToEffect, awakenConsumes1, awakenConsumes2, awakenConsumes3, awakenConsumes4)

  // Filled by the loader, by country from 1, from the members the two name lists name; a country
  // whose name names no member has no table, and the name joins missing_members.
  std::vector<std::optional<RefineCostTable>> country_costs;
  std::vector<std::optional<AwakenBonusTable>> country_effects;
  std::vector<std::string> missing_members;

  // awakenConsumes1 .. 4 by country; null outside 1 to 4.
  const RefineCostTable* AwakenConsumes(int32_t country) const;
};

struct FuMoAddPerRow {
  int32_t key = 0;  // position id × 1000 + level
  int32_t addPer = 0;
  FIELDS(key, addPer)
};
struct FuMoTipsEffect {
  int32_t effectId = 0;
  FIELDS(effectId)
};

struct EquipPosFuMoTable {
  std::vector<std::vector<int32_t>> EquipPos;  // page, then the position ids in key order
  RefineCostTable Consumes1, Consumes2, Consumes3, Consumes4;
  RefineAttrTable AttrCfg1, AttrCfg2, AttrCfg3, AttrCfg4;
  std::vector<FuMoAddPerRow> ItemStaticAddPerCfg;
  std::map<int32_t, FuMoTipsEffect> EquipTipsEffectCfg;  // by position id
  FIELDS(EquipPos, Consumes1, Consumes2, Consumes3, Consumes4, AttrCfg1, AttrCfg2, AttrCfg3, AttrCfg4,
         ItemStaticAddPerCfg, EquipTipsEffectCfg)

  // The page's cost and attribute tables; null outside 1 to 4.
  const RefineCostTable* Consumes(int32_t page) const;
  const RefineAttrTable* Attrs(int32_t page) const;
};

// The packed keys of the refinement tables: group × 10000 + level (the advance costs) and
// position id × 1000 + level (the attaching soul's base-attribute rows).
inline constexpr int32_t PackGroupLevel(int32_t group, int32_t level) { return group * 10000 + level; }
inline constexpr int32_t PackPosLevel(int32_t pos, int32_t level) { return pos * 1000 + level; }

// The added base percentage of (position id, level): the last row of that key, 0 without one.
int32_t FuMoAddPer(const EquipPosFuMoTable& t, int32_t pos, int32_t level);

// The loaded globals; null until their module has loaded.
extern TableGlobal<TCEquipAwakenTable> TCEquipAwakenConfig;
extern TableGlobal<EquipPosFuMoTable> EquipPosFuMoConfig;

void RegisterEquipRefineTables(ModuleRegistry& registry);
