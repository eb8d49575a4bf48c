#pragma once
// The workshop's slot strengthening (Equip/EquipPosStrongConfig: two globals). Each of the eleven
// strengthen slots (STRENGTH_INDEX) rises through the levels of its rows: the attributes at a
// level, the cost of reaching a level (one material entry with its gold price, one bound-coin
// entry), the success rate of reaching it, and suit rows reached by the lowest level over the
// slots. Lists by slot hold slot s at position s + 1; lists by level hold level l at position l.
// EquipSlotStrongCfg holds the slot upgrade rows, which no screen reads yet.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipPosStrongConfig = "Equip/EquipPosStrongConfig";
}  // namespace server_path

// One entry of a strengthen cost: the material (any kind but bound coin: its item, count and
// gold price) or the bound coin (qatBindMoney, its amount in `count`).
struct EquipStrongCostEntry {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> needYb;
  FIELDS(type, id, count, needYb)
};
using EquipStrongCost = std::vector<EquipStrongCostEntry>;

struct EquipStrongSuitRow {
  int32_t type = 1;      // the group; the workshop's base set is group 1
  int32_t strengLv = 0;  // the lowest slot level from which the row applies
  AttrList attr;
  // What the refinement's suit popup shows of the step.
  std::string leftDes;
  int32_t strengthNum = 0;
  std::vector<std::string> desc;  // one or two texts
  int32_t baseAttrNum = 0;
  FIELDS(type, strengLv, attr, leftDes, strengthNum, desc, baseAttrNum)
};

// The refinement's group appearance: the UI effect shown as the group's model, and the level
// every position of the group needs before it can be shown.
struct EquipStrongAppearance {
  int32_t appearId = 0;
  int32_t strengLv = 0;
  FIELDS(appearId, strengLv)
};

// A refinement cost or attribute table by position key, then level (both from 1): the list at
// [key][level] is what reaching that level costs or gives; the row count at a key is the
// position's top level.
using RefineCostTable = std::vector<std::vector<ConsumeList>>;
using RefineAttrTable = std::vector<std::vector<AttrList>>;

struct EquipPosStrongTable {
  std::vector<std::vector<AttrList>> EquipPosStrongAttrCfg;         // slot + 1, then level
  std::vector<std::vector<EquipStrongCost>> EquipPosStrongConsumes;  // slot + 1, then the level reached
  std::vector<EquipStrongSuitRow> EquiPosStrongSuitAttrCfg;         // by group, each in rising strengLv
  std::vector<std::string> EquiPosName;                             // slot + 1
  std::vector<int32_t> PropList;  // success rate in percent by the level reached; its size is the top level
  // The refinement's position strengthening, by group 1 to 5 (5: the god-field group).
  std::vector<std::vector<int32_t>> EquipPos;  // group, then the position ids in key order
  std::map<int32_t, int32_t> SpecialFive;      // god-field piece's nGodDemonType -> key of EquipPos[5]
  std::vector<std::string> indexToCon;         // group -> the member holding its cost table
  std::vector<std::string> indexToAttr;        // group -> the member holding its attribute table
  std::vector<EquipStrongAppearance> AppearanceCfg;  // by group
  FIELDS(EquipPosStrongAttrCfg, EquipPosStrongConsumes, EquiPosStrongSuitAttrCfg, EquiPosName, PropList, EquipPos,
         SpecialFive, indexToCon, indexToAttr, AppearanceCfg)

  // Filled by the loader from the members indexToCon and indexToAttr name, by group from 1; a
  // group whose name is missing or names no member has no table. missing_members lists the
  // names that named nothing (the shipped-table check requires it empty).
  std::vector<std::optional<RefineCostTable>> group_costs;
  std::vector<std::optional<RefineAttrTable>> group_attrs;
  std::vector<std::string> missing_members;
};

struct EquipSlotUpgradeRow {
  int32_t level = 0;
  AttrList attr;
  FIELDS(level, attr)
};
struct EquipSlotStrongRow {
  std::vector<EquipSlotUpgradeRow> upgradeCfgs;  // by level
  FIELDS(upgradeCfgs)
};
struct EquipSlotStrongTable {
  std::vector<EquipSlotStrongRow> slotList;  // slot + 1
  FIELDS(slotList)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<EquipPosStrongTable> EquipPosStrongConfig;
extern TableGlobal<EquipSlotStrongTable> EquipSlotStrongCfg;

void RegisterEquipPosStrongTable(ModuleRegistry& registry);
