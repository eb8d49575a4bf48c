#pragma once
// The equipment decomposition table (item/DecomposeItemConfig): what decomposing a bag item
// yields. Rebirth equipment is looked up by its rebirth level in ranges that may overlap (every
// range holding the level counts); wing, military and rune items by their item id, each value
// written either as a row with `awards` or as the award list itself (both forms are read into one
// list); god equipment by item id, whose keys also decide which god equipment decomposes at all.
// One global, null until its module has loaded (the item kinds read null as empty).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kDecomposeItemConfig = "item/DecomposeItemConfig";
}  // namespace server_path

// One award of a decomposition: an item (`type` 0) or, with `id` 0, the virtual item of an award
// type (money and the like). A missing count reads as 0; the rows' other fields are not read.
struct DecomposeAward {
  int32_t id = 0;
  int32_t type = 0;
  std::optional<int64_t> minCount;
  std::optional<int64_t> maxCount;
  std::optional<int32_t> job;  // the military rows' first award: the profession the item is for
  FIELDS(id, type, minCount, maxCount, job)
};
using DecomposeAwardList = std::vector<DecomposeAward>;

// A rebirth row: the closed range of rebirth levels it applies to. A row missing either end
// applies to no level.
struct RebirthDecomposeRow {
  std::optional<int32_t> equipDecomMinLevel;
  std::optional<int32_t> equipDecomMaxLevel;
  DecomposeAwardList awards;
  FIELDS(equipDecomMinLevel, equipDecomMaxLevel, awards)
};

// A row keyed by item id with its awards.
struct DecomposeAwardRow {
  DecomposeAwardList awards;
  FIELDS(awards)
};

// What decomposing one ghost item of a quality yields, in a slot group's list (entry quality + 1).
struct GodDemonDecomposeEntry {
  int64_t awardsVal = 0;
  FIELDS(awardsVal)
};

struct DecomposeItemTable {
  KeyedRows<int32_t, RebirthDecomposeRow> RebirthDecomposeCfg;  // any keys
  KeyedRows<int32_t, DecomposeAwardList> WingEquipDecomposeCfg;    // item id -> awards
  KeyedRows<int32_t, DecomposeAwardList> MilitatyDecomposeCfg;     // item id -> awards
  KeyedRows<int32_t, DecomposeAwardList> ElementRuneDecomposeCfg;  // item id -> awards
  KeyedRows<int32_t, DecomposeAwardRow> GodEquipItemDecomposeCfg;  // item id -> its row
  // ghost slot group -> its rewards by quality + 1
  KeyedRows<int32_t, std::vector<GodDemonDecomposeEntry>> GodDemonEquipDecomposeCfg;
};

extern TableGlobal<DecomposeItemTable> DecomposeItemConfig;

// Reads the module's JSON text (an object holding "DecomposeItemConfig"). A wing, military or
// rune value that is neither an award list nor an object with `awards` fails the read with its
// key in `error`.
bool ReadDecomposeItemConfig(std::string_view json, DecomposeItemTable& out, std::string& error);

void RegisterDecomposeItemTable(ModuleRegistry& registry);
