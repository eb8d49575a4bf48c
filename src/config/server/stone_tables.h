#pragma once
// The workshop's stone and spirit tables.
//
// Equip/EquipInlayConfig: EquipInlayCfg, the stones of the stone panel by kind (1 .. 5, at index
// k - 1) and stone index (from 1, at index - 1 of the kind's list). Kind 1 is divided by
// profession into blocks of 15 indexes; the other kinds hold a few stones each.
//
// Equip/SoulVesselConfig: SoulVesselConfig.ItemTab, the spirits of the eight fly-heaven
// positions (position p at index p - 1); the row at place L (from 1) describes spirit level L:
// the spirit item of that level, the fly-heaven level the piece must require and the spirit
// level composing writes into the piece.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipInlayConfig = "Equip/EquipInlayConfig";
inline constexpr std::string_view kSoulVesselConfig = "Equip/SoulVesselConfig";
}  // namespace server_path

// Kind -> stone index -> stone item id.
using EquipInlayTable = std::vector<std::vector<int32_t>>;

struct SoulVesselRow {
  int32_t itemId = 0;
  int32_t flyLevel = 0;
  int32_t index = 0;
  FIELDS(itemId, flyLevel, index)
};

struct SoulVesselTable {
  std::vector<std::vector<SoulVesselRow>> ItemTab;
  FIELDS(ItemTab)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<EquipInlayTable> EquipInlayCfg;
extern TableGlobal<SoulVesselTable> SoulVesselConfig;

void RegisterStoneTables(ModuleRegistry& registry);
