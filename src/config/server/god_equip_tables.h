#pragma once
// God equipment (Equip/GodEquipConfig: five globals) and god cast (Equip/GodEquipGodCastConfig).
// Ten positions are strengthened level by level, advanced from one god-equipment item to the
// next and, once fully advanced, god-cast for a growing attribute percentage; the lowest levels
// over the positions give suit bonuses. Positions count from 1; the server's per-position levels
// and the holdings come in as arguments. A level or position without a row answers "nothing" or
// the maximum, never a neighbour's row.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGodEquipConfig = "Equip/GodEquipConfig";
inline constexpr std::string_view kGodEquipGodCastConfig = "Equip/GodEquipGodCastConfig";
}  // namespace server_path

// A cost entry of these tables: the shared shape with `quality`, `strong` (0 throughout), `bind`
// −1 and `needYb`, a gold price that goes with the entry. A bound-coin entry is the coin part.
struct GodEquipCostEntry {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  int32_t quality = 0;
  int32_t strong = 0;
  int32_t needYb = 0;
  FIELDS(type, id, count, bind, quality, strong, needYb)
};
using GodEquipCostList = std::vector<GodEquipCostEntry>;

struct GodEquipStrongSuitRow {
  int32_t strengLv = 0;  // the lowest strengthen level over the positions that the row needs
  AttrList attr;
  FIELDS(strengLv, attr)
};
struct GodEquipStrongRules {
  std::vector<int32_t> openLv;  // {circle, level}; no client reader
  int32_t BroadcastStrengtherLV1 = 0;
  int32_t BroadcastStrengtherLV2 = 0;
  std::vector<std::vector<GodEquipCostList>> GodEquipPosStrongConsumes;  // position, then level: the cost of reaching it
  std::vector<std::vector<AttrList>> GodEquipPosStrongAttrCfg;          // position, then level
  std::vector<GodEquipStrongSuitRow> GodEquiPosStrongSuitAttrCfg;       // rising strengLv
  FIELDS(openLv, BroadcastStrengtherLV1, BroadcastStrengtherLV2, GodEquipPosStrongConsumes, GodEquipPosStrongAttrCfg,
         GodEquiPosStrongSuitAttrCfg)
};

struct GodEquipAdvanceAward {
  int32_t id = 0;  // the god-equipment item of the level
  FIELDS(id)
};
struct GodEquipAdvanceRow {
  GodEquipCostList consumes;
  GodEquipAdvanceAward awards;
  FIELDS(consumes, awards)
};
struct GodEquipAdvanceSuitRow {
  int32_t suitLv = 0;  // the lowest advance level that the row needs
  AttrList attr;
  FIELDS(suitLv, attr)
};
struct GodEquipAdvancedRules {
  std::vector<std::vector<GodEquipAdvanceRow>> GodEquipPosAdvancedConsumeAndAward;  // position, then level
  std::vector<GodEquipAdvanceSuitRow> GodEquiPosAdvancedSuitAttrCfg;                // rising suitLv
  FIELDS(GodEquipPosAdvancedConsumeAndAward, GodEquiPosAdvancedSuitAttrCfg)
};

struct GodEquipTable {
  int32_t GodEquipNumber = 0;
  std::vector<std::string> GodEquiPosName;
  std::vector<int32_t> GodEquipIndexCorrespondPos;  // the worn-equipment index of each position
  GodEquipStrongRules GodEquipPosStrongConfig;
  GodEquipAdvancedRules GodEquipAdvancedConfig;
  FIELDS(GodEquipNumber, GodEquiPosName, GodEquipIndexCorrespondPos, GodEquipPosStrongConfig, GodEquipAdvancedConfig)
};

struct GodCastCostRow {
  GodEquipCostList consumes;
  FIELDS(consumes)
};
struct GodEquipGodCastTable {
  int32_t openLv = 0;  // openLv, advancedLevel and isNoticeLv have no client reader
  int32_t advancedLevel = 0;
  int32_t isNoticeLv = 0;
  int32_t GodEquipNumber = 0;
  std::vector<std::string> GodEquiPosName;
  std::vector<std::vector<int32_t>> GodEquipPromotePercentageCfg;  // position, then god-cast level + 1
  std::vector<std::vector<GodCastCostRow>> GodEquipPosGodCastConsumes;  // position, then level: the cost of reaching it
  std::vector<std::vector<AttrList>> GodEquipPosGodCastAttrCfg;        // position, then level; its size is the top
  FIELDS(openLv, advancedLevel, isNoticeLv, GodEquipNumber, GodEquiPosName, GodEquipPromotePercentageCfg,
         GodEquipPosGodCastConsumes, GodEquipPosGodCastAttrCfg)
};

struct GodEquipEffectPos {
  int32_t posX = 0;
  int32_t posY = 0;
  FIELDS(posX, posY)
};

// ---- strengthening

// The cost of the next strengthen level; null (the button disabled) at the top or without a row.
const GodEquipCostList* GodEquipNextStrongCost(const GodEquipTable& t, int32_t pos, int32_t level);

struct GodEquipAttrView {
  AttrList current;               // level 0: the next level's entries at 0
  std::optional<AttrList> next;   // none at the top
};
// Strengthen attributes of a position at a level; nothing for a position outside 1 to
// GodEquipNumber or a level past the rows.
GodEquipAttrView GodEquipStrongAttrs(const GodEquipTable& t, int32_t pos, int32_t level);

struct GodEquipCostSummary {
  int32_t item_id = 0;  // of the last entry that is not bound coin
  int32_t count = 0;
  int32_t needYb = 0;
  int32_t bind_coin = 0;  // the bound-coin entry's count
};
GodEquipCostSummary GodEquipCostSummaryOf(const GodEquipCostList& cost);

// The lowest level over positions 1 to `positions` (by position from 1; a missing one is 0).
int32_t GodEquipLowestLevel(const std::vector<int32_t>& levels, int32_t positions);

template <class Row>
struct GodEquipSuitView {
  const Row* current = nullptr;  // the last row not above the lowest level
  const Row* next = nullptr;     // the first row above it
};
GodEquipSuitView<GodEquipStrongSuitRow> GodEquipStrongSuit(const GodEquipTable& t, const std::vector<int32_t>& levels);
GodEquipSuitView<GodEquipAdvanceSuitRow> GodEquipAdvanceSuit(const GodEquipTable& t, const std::vector<int32_t>& levels);

// ---- advancing

// The god-equipment item of a position at an advance level; 0 without a row.
int32_t GodEquipAdvanceItem(const GodEquipTable& t, int32_t pos, int32_t level);
// No row for level + 1.
bool GodEquipFullyAdvanced(const GodEquipTable& t, int32_t pos, int32_t level);
// The next level's row exists and its cost (item and coin part) is held.
bool GodEquipCanAdvance(const GodEquipTable& t, int32_t pos, int32_t level, const HeldAmountFn& held);

// ---- god cast

// Fully advanced, a next god-cast level in both the attribute and the cost lists, every entry
// of its cost held.
bool GodCastPossible(const GodEquipGodCastTable& cast, const GodEquipTable& equip, int32_t pos, int32_t advance_level,
                     int32_t cast_level, const HeldAmountFn& held);
// On when any of the positions 1 to GodEquipNumber can be god-cast (levels by position from 1).
bool GodCastRemind(const GodEquipGodCastTable& cast, const GodEquipTable& equip, const std::vector<int32_t>& advance_levels,
                   const std::vector<int32_t>& cast_levels, const HeldAmountFn& held);
GodEquipAttrView GodCastAttrs(const GodEquipGodCastTable& t, int32_t pos, int32_t level);
struct GodCastPercent {
  int32_t current = 0;  // at list position level + 1; 0 when missing
  int32_t next = 0;     // at level + 2
};
GodCastPercent GodCastPercents(const GodEquipGodCastTable& t, int32_t pos, int32_t level);

// ---- effects and appearance

struct GodEquipEffect {
  int32_t id = 0;
  std::optional<GodEquipEffectPos> offset;
};
// The effect of position i and its drawing offset; nothing for a position without an effect.
std::optional<GodEquipEffect> GodEquipEffectOf(const std::vector<int32_t>& effect_ids,
                                               const KeyedRows<int32_t, GodEquipEffectPos>& offsets, int32_t pos);
// An appearance message's index: GodWeaponIndex refreshes the weapon, any other the clothing.
enum class GodEquipAppearance { Weapon, Cloth };
GodEquipAppearance GodEquipAppearanceOf(const KeyedRows<std::string, int32_t>& model_enum, int32_t index);

// The loaded globals; null until their module has loaded.
extern TableGlobal<KeyedRows<int32_t, GodEquipEffectPos>> GodEquipPosConfig;
extern TableGlobal<KeyedRows<std::string, int32_t>> GodEquipModelEnum;
extern TableGlobal<std::vector<int32_t>> GodEquipEffectID;
extern TableGlobal<std::vector<int32_t>> GodEquipNotShowModelID;
extern TableGlobal<GodEquipTable> GodEquipConfig;
extern TableGlobal<GodEquipGodCastTable> GodEquipGodCastConfig;

void RegisterGodEquipTables(ModuleRegistry& registry);
