#pragma once
// Three level tables of the equipment refinement screens: the equipment advance
// (Equip/AdvanceEquipConfig), the equipment demonize (Equip/DemonizeEquipCfg) and the eliminate
// track (Equip/EliminateConfig). Levels are packed keys or list positions; level 0 shows the
// level-1 attributes at 0, the row of level + 1 is the next step and its cost, and a missing
// next row is the maximum.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/equip_piece.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kAdvanceEquipConfig = "Equip/AdvanceEquipConfig";
inline constexpr std::string_view kDemonizeEquipCfg = "Equip/DemonizeEquipCfg";
inline constexpr std::string_view kEliminateConfig = "Equip/EliminateConfig";
}  // namespace server_path

// ---- advance

struct AdvanceAttrRow {
  int32_t key = 0;
  AttrList attr;
  FIELDS(key, attr)
};
struct AdvanceCostRow {
  ConsumeList consume;
  FIELDS(consume)
};
struct AdvanceSoulRow {
  AttrList attr;
  FIELDS(attr)
};
struct AdvanceExtraRate {
  std::vector<int32_t> rate1, rate2, rate3, rate4;  // by level + 1, for circles 0 to 3
  FIELDS(rate1, rate2, rate3, rate4)
};
struct AdvanceEquipTable {
  KeyedRows<int32_t, AdvanceAttrRow> circle1, circle2, circle3, circle4;  // slot × 10000 + level
  KeyedRows<int32_t, AdvanceCostRow> Consume;                            // equipment type × 10000 + level
  KeyedRows<int32_t, AdvanceSoulRow> soulAttr;                           // by slot
  std::vector<std::vector<int32_t>> basicRate;                          // circle + 1, then level + 1
  KeyedRows<int32_t, AdvanceExtraRate> extraRate;                        // by equipment grade
  FIELDS(circle1, circle2, circle3, circle4, Consume, soulAttr, basicRate, extraRate)
};

inline constexpr int32_t PackSlotLevel(int32_t slot, int32_t level) { return slot * 10000 + level; }

// The attributes of slot s at level l (level 0: level 1's at 0); empty without a row.
AttrList AdvanceAttrs(const AdvanceEquipTable& t, int32_t slot, int32_t level);
bool AdvanceIsMax(const AdvanceEquipTable& t, int32_t slot, int32_t level);
// The cost of reaching level + 1 on equipment-type tab `type`; null without a row.
const ConsumeEntry* AdvanceNextCost(const AdvanceEquipTable& t, int32_t type, int32_t level);
// Base rate plus the sacrificed pieces' extra, in percent (grades: one per piece).
int32_t AdvanceSuccessRate(const AdvanceEquipTable& t, int32_t circle, int32_t level, const std::vector<int32_t>& grades);
// The circle (0 to 3) of a worn piece, by its type: base equipment and the first god-weapon type
// 0; the three higher circle types, the second to fourth god-weapon types and the three
// god-shield types 1, 2, 3; pet equipment its slot (`nGodDemonType`) less the first pet slot,
// held to 0..3; any other type 0.
int32_t EquipCircleLevel(const ItemConfigRecord& cfg, int32_t first_pet_slot);
// The pieces offered for sacrifice: the bag's base equipment of grade 21 and above, by rising
// grade (bag order among equal grades), as positions in `bag`.
inline constexpr int32_t kAdvanceSacrificeMinGrade = 21;
std::vector<size_t> AdvanceSacrificePieces(const PieceList& bag);
// Below 100 the advance asks first (while the player has not switched the warning off).
inline bool AdvanceNeedsWarning(int32_t rate) { return rate < 100; }
// The awakened attributes of a slot with their active flags (entry i: bit i of the flag, bit 1
// the lowest).
std::vector<std::pair<AttrEntry, bool>> AdvanceSoulAttrs(const AdvanceEquipTable& t, int32_t slot, uint32_t flag);

// ---- demonize

struct DemonizePosRow {
  int32_t key = 0;
  AttrList attr;
  ConsumeList consume;  // all entries are needed
  FIELDS(key, attr, consume)
};
struct DemonizeSuitRow {
  int32_t type = 0;  // the country
  int32_t level = 0;
  std::string leftdesc;
  std::vector<std::string> attrDesc;
  int32_t attrNum = 0;
  int32_t attrNum2 = 0;
  FIELDS(type, level, leftdesc, attrDesc, attrNum, attrNum2)
};
struct DemonizeEquipTable {
  KeyedRows<int32_t, DemonizePosRow> posAttr;  // country × 100000 + slot × 1000 + level
  std::vector<int32_t> qunxiongPos;
  std::vector<int32_t> shenbingPos;
  std::vector<DemonizeSuitRow> normalSuit;
  std::vector<DemonizeSuitRow> shenbingSuit;
  FIELDS(posAttr, qunxiongPos, shenbingPos, normalSuit, shenbingSuit)
};

inline constexpr int32_t PackCountrySlotLevel(int32_t country, int32_t slot, int32_t level) {
  return country * 100000 + slot * 1000 + level;
}
inline constexpr int32_t kDemonizeFallbackKey = 101001;
inline constexpr int32_t kDemonizeHeroSlots = 10;

// The row shown for (country, slot, level): level 0 reads as level 1; a key without a row falls
// back to row 101001.
const DemonizePosRow* DemonizeRow(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level);
// The attributes shown: the row's, at 0 for level 0.
AttrList DemonizeAttrs(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level);
bool DemonizeIsFull(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level);
// The next level's costs; null when full.
const ConsumeList* DemonizeNextCost(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level);
bool DemonizeRemind(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level, bool system_open,
                    bool tab_open, const std::function<int64_t(int32_t item_id)>& bag_count);
struct DemonizeSuitTip {
  const std::vector<int32_t>* positions = nullptr;
  std::vector<std::pair<const DemonizeSuitRow*, bool>> rows;  // row, drawn grey
};
DemonizeSuitTip DemonizeSuitTips(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t suit_level);

// ---- eliminate

struct EliminateLevelRow {
  int32_t level = 0;
  AttrList attr;
  ConsumeEntry consume;  // the cost of reaching this level
  FIELDS(level, attr, consume)
};
struct EliminateQuickBuy {
  ConsumeEntry money;
  AwardEntry materials;
  FIELDS(money, materials)
};
struct EliminateLink {
  int32_t tid = 0;
  std::string name;
  std::string des;
  int32_t fly = 0;
  FIELDS(tid, name, des, fly)
};
struct EliminateTable {
  std::vector<EliminateLevelRow> LevelAttr;
  std::vector<EliminateQuickBuy> QuicklyBuy;
  std::vector<int32_t> ApperanceId;
  std::vector<EliminateLink> tiaozhan;
  FIELDS(LevelAttr, QuicklyBuy, ApperanceId, tiaozhan)
};

// Grade ceil(l / 10) (1 at level 0) and star l mod 10 with 10 for 0 (0 at level 0).
std::pair<int32_t, int32_t> EliminateGradeStar(int32_t level);
bool EliminateIsMax(const EliminateTable& t, int32_t level);
const ConsumeEntry* EliminateNextCost(const EliminateTable& t, int32_t level);
int64_t EliminateFightPower(const EliminateTable& t, int32_t level, const std::function<double(int32_t kind)>& unit_value);
// held: the player's amount of the next cost's currency.
bool EliminateRemind(const EliminateTable& t, int32_t level, bool window_allowed, int64_t held);

// The loaded globals; null until their module has loaded.
extern TableGlobal<AdvanceEquipTable> AdvanceEquipConfig;
extern TableGlobal<DemonizeEquipTable> DemonizeEquipCfg;
extern TableGlobal<EliminateTable> EliminateConfig;

void RegisterEquipGrowthTables(ModuleRegistry& registry);
