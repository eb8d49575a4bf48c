#pragma once
// The workshop's slot strengthening (Equip/EquipPosStrongConfig: two globals). Each of the eleven
// strengthen slots (STRENGTH_INDEX) rises through the levels of its rows: the attributes at a
// level, the cost of reaching a level (one material entry with its gold price, one bound-coin
// entry), the success rate of reaching it, and suit rows reached by the lowest level over the
// slots. Lists by slot hold slot s at position s + 1; lists by level hold level l at position l.
// EquipSlotStrongCfg holds the slot upgrade rows, which no screen reads yet.
#include <cstdint>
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
  FIELDS(type, strengLv, attr)
};

struct EquipPosStrongTable {
  std::vector<std::vector<AttrList>> EquipPosStrongAttrCfg;         // slot + 1, then level
  std::vector<std::vector<EquipStrongCost>> EquipPosStrongConsumes;  // slot + 1, then the level reached
  std::vector<EquipStrongSuitRow> EquiPosStrongSuitAttrCfg;         // by group, each in rising strengLv
  std::vector<std::string> EquiPosName;                             // slot + 1
  std::vector<int32_t> PropList;  // success rate in percent by the level reached; its size is the top level
  FIELDS(EquipPosStrongAttrCfg, EquipPosStrongConsumes, EquiPosStrongSuitAttrCfg, EquiPosName, PropList)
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
inline TableGlobal<EquipPosStrongTable> EquipPosStrongConfig{ServerModule(server_path::kEquipPosStrongConfig)};
inline TableGlobal<EquipSlotStrongTable> EquipSlotStrongCfg{ServerModule(server_path::kEquipPosStrongConfig)};

void RegisterEquipPosStrongTable(ModuleRegistry& registry);
