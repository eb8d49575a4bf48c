#pragma once
// The workshop's slot tempering and soul injection (Equip/EquipPosInjectSoulCfg: one global).
// Tempering: each of the eleven strengthen slots (STRENGTH_INDEX) rises through its levels: the
// attributes at a level, the cost of reaching a level (its `consume` entries in the strengthen
// cost form and a circle the level asks for, which the client only shows), the success rate of
// reaching it, and suit rows reached by the lowest temper level over the slots. Injection: the
// level it opens at, the circle needed to go past each level, attribute rows of every profession
// by slot and level, costs by slot and level and suit rows. Lists by slot hold slot s at
// position s + 1; lists by level hold level l at position l.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipPosInjectSoulCfg = "Equip/EquipPosInjectSoulCfg";
}  // namespace server_path

struct EquipCuiLianCost {
  EquipStrongCost consume;
  std::optional<int32_t> circle;  // the circle the level asks for; 0 or absent: none
  FIELDS(consume, circle)
};

struct EquipCuiLianSuitRow {
  int32_t cuilianLv = 0;  // the lowest slot temper level from which the row applies
  AttrList attr;
  FIELDS(cuilianLv, attr)
};

struct EquipInjectSuitRow {
  int32_t strengLv = 0;  // the injection level every counted slot must reach
  AttrList attr;
  FIELDS(strengLv, attr)
};

struct EquipPosInjectSoulTable {
  // ---- tempering
  std::vector<std::vector<AttrList>> EquipPosCuiLianAttrCfg;           // slot + 1, then level
  std::vector<std::vector<EquipCuiLianCost>> EquipPosCuiLianConsumes;  // slot + 1, then the level reached
  std::vector<EquipCuiLianSuitRow> EquiPosCuiLianSuitAttrCfg;         // rising cuilianLv
  std::vector<int32_t> PropList;  // success rate in percent by the level reached; its size is the top level
  // ---- soul injection
  int32_t openLv = 0;
  std::vector<int32_t> needCircle;                       // level + 1: the circle needed past that level
  std::vector<std::vector<AttrList>> attr;               // slot + 1, then level; rows carry their job
  std::vector<std::vector<EquipStrongCost>> consumes;    // slot + 1, then level
  std::vector<EquipInjectSuitRow> suitAttr;              // rising strengLv
  FIELDS(EquipPosCuiLianAttrCfg, EquipPosCuiLianConsumes, EquiPosCuiLianSuitAttrCfg, PropList, openLv, needCircle,
         attr, consumes, suitAttr)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<EquipPosInjectSoulTable> EquipPosInjectSoulCfg;

void RegisterEquipPosInjectSoulTable(ModuleRegistry& registry);
