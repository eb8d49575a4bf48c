#pragma once
// Refining the ten rebirth-equipment positions (Equip/RebirthEquipStrongConfig: one global). Each
// refine position (1 to 10) rises through its levels: the attributes at a level and the cost of
// reaching a level (one material entry with its gold price, one bound-coin entry, the strengthen
// cost form); PropList holds the success rate of refining from a level to the next. Lists by
// position hold position p at position p; lists by level hold level l at position l.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kRebirthEquipStrongConfig = "Equip/RebirthEquipStrongConfig";
}  // namespace server_path

struct RebirthEquipStrongTable {
  // Level + 1: the rate in percent of refining from that level; its size is the top level.
  std::vector<int32_t> PropList;
  std::vector<std::vector<AttrList>> EquipPosStrongAttrCfg;         // position, then level
  std::vector<std::vector<EquipStrongCost>> EquipPosStrongConsumes;  // position, then the level reached
  FIELDS(PropList, EquipPosStrongAttrCfg, EquipPosStrongConsumes)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<RebirthEquipStrongTable> RebirthEquipStrongConfig;

void RegisterRebirthEquipStrongTable(ModuleRegistry& registry);
