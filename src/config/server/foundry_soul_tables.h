#pragma once
// Two tables of the equipment workshop: the foundry (Equip/EquipFoundryConfig), which breaks
// chosen bag equipment into chips and raises a foundry level with them, and the equipment soul
// (Equip/EquipmentSoulConfig), whose stones raise base attributes by a rate and whose chains
// link pairs of positions. The bag, the worn pieces, the stones and the role's levels come in
// as arguments.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/equip_piece.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipFoundryConfig = "Equip/EquipFoundryConfig";
inline constexpr std::string_view kEquipmentSoulConfig = "Equip/EquipmentSoulConfig";
}  // namespace server_path

// ---- foundry

// The chips one piece of an equipment class yields. An equipment id of 1000 or more is every
// base piece of circle id / 1000 (any level); below 1000, circle-0 pieces of exactly that level.
struct FoundryChipRow {
  int32_t equip_id = 0;
  int32_t chips = 0;
  FIELDS(equip_id, chips)
};
struct FoundryLevelRow {
  int32_t level = 0;
  int32_t NeedExp = 0;  // the chips that reaching the level takes
  AttrList attr;        // entries by profession
  FIELDS(level, NeedExp, attr)
};
struct EquipFoundryTable {
  std::vector<int32_t> openlevel;  // {circle, level}; no client reader
  std::vector<FoundryChipRow> ChipexpTable;
  std::vector<std::vector<int32_t>> CircleChoose;  // the rebuild tab's boxes, equipment ids each
  int32_t maxRecycleCount = 0;                     // no client reader
  std::vector<FoundryLevelRow> LevelAttrs;         // the highest level is the number of rows
};

// Whether a bag piece counts for an equipment id: base equipment of the id's circle (id >= 1000)
// or of circle 0 and exactly the id's level; with exclude_tianqi, none of a tianqi level above 0.
// Recyclability is the bag model's test and is passed to the box lookups.
bool FoundryPieceMatches(int32_t equip_id, const ItemConfigRecord& piece, bool exclude_tianqi = true);
// For each id of box `box` (from 1), the positions in `bag` of the recyclable pieces it matches.
std::vector<std::vector<size_t>> FoundryBoxPieces(const EquipFoundryTable& t, int32_t box, const PieceList& bag,
                                                  const std::function<bool(const ItemConfigRecord&)>& recyclable);
// The chips of one piece of an id: the last ChipexpTable row of the id; 0 without one.
int64_t FoundryChipsOfId(const EquipFoundryTable& t, int32_t equip_id);
// The chips of the chosen boxes (state 1, by box from 1): matching pieces × chips, summed.
int64_t FoundryChosenChips(const EquipFoundryTable& t, const std::vector<int32_t>& box_states, const PieceList& bag,
                           const std::function<bool(const ItemConfigRecord&)>& recyclable);

struct FoundryAttrView {
  AttrList current;             // level 0: level 1's entries at 0
  std::optional<AttrList> next; // none at the highest level
};
// The attributes of the role's profession at a foundry level and the next one. A level past the
// rows shows nothing.
FoundryAttrView FoundryAttrs(const EquipFoundryTable& t, int32_t level, int32_t job);
// On when the next level's NeedExp is not above the chips; off at the highest level.
bool FoundryRemind(const EquipFoundryTable& t, int32_t level, int64_t chips);

// ---- equipment soul

struct SoulStoneRow {
  int32_t itemId = 0;
  int32_t addRate = 0;  // hundredths of a percent
  int32_t effect = 0;   // drawn on the stone's cell while its chain is active
  std::vector<int32_t> addType;
  FIELDS(itemId, addRate, effect, addType)
};
struct SoulChainLevel {
  int32_t level = 0;  // a stone level
  AttrList attrs;
  FIELDS(level, attrs)
};
struct SoulChainRow {
  std::vector<int32_t> needPos;  // {position, partner}, positions from 0
  std::vector<SoulChainLevel> LevelAttrs;
  FIELDS(needPos, LevelAttrs)
};
struct EquipmentSoulTable {
  std::vector<SoulStoneRow> BasicAddRate;
  std::vector<SoulChainRow> ChainAttrCfg;
  FIELDS(BasicAddRate, ChainAttrCfg)
};

// The soul positions as the lookups see them: the stone set in a position (0 when empty),
// whether equipment is worn there, and a stone's level (its item config's `diamondlv`).
struct SoulPositions {
  std::function<int32_t(int32_t pos)> stone;
  std::function<bool(int32_t pos)> worn;
  std::function<int32_t(int32_t stone_id)> stone_level;
};

// The stone's row: the last one of its item id, as a later row overrides an earlier one.
const SoulStoneRow* SoulStone(const EquipmentSoulTable& t, int32_t stone_id);

struct SoulBasicBonus {
  const SoulStoneRow* row = nullptr;
  double percent = 0;  // addRate / 100
  bool grey = true;    // rate 0, or no equipment worn in the position
};
SoulBasicBonus SoulBasicBonusOf(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s);

struct SoulChainView {
  const SoulChainRow* row = nullptr;
  int32_t partner = 0;
  bool active = false;       // both positions hold a stone
  int32_t level = 1;         // the position's stone level (1 when empty)
  int32_t partner_level = 1;
  const AttrList* attrs = nullptr;  // of the position's stone level; null without that level
  bool reached = false;      // else drawn grey
};
// The chain that starts at `pos` (its first row); no row: nothing.
std::optional<SoulChainView> SoulChainOf(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s);
// One chain row as the positions stand (a row with fewer than two positions: an empty view).
SoulChainView SoulChainOfRow(const SoulChainRow& row, const SoulPositions& s);
// The effect drawn on a position's cell: its stone's while the chain is active, else 0.
int32_t SoulCellEffect(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s);

// The loaded globals; null until their module has loaded.
extern TableGlobal<EquipFoundryTable> EquipFoundryConfig;
extern TableGlobal<EquipmentSoulTable> EquipmentSoulConfig;

void RegisterFoundrySoulTables(ModuleRegistry& registry);
