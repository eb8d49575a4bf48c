#pragma once
// The golden body (module GoldenBody/GoldBodySysConfig, ours): one row per golden body level from
// level 1 (the circle soul it needs, the highest circle its pieces may ask for, the share of the
// worn pieces' attributes that counts and the level's own attributes), and the circle from which
// the golden body counts for its reminder. The server keeps the level as a role attribute.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGoldBodySysConfig = "GoldenBody/GoldBodySysConfig";
}

struct GoldBodyUpgradeRow {
  std::optional<int64_t> needVal;        // the circle soul this level needs from the one below
  std::optional<int32_t> equipMaxLevel;  // circle x 1000: the highest circle a worn piece may ask
  std::optional<int32_t> attrRatio;      // percent of the worn pieces' attributes that counts
  std::optional<AttrList> attr;
  FIELDS(needVal, equipMaxLevel, attrRatio, attr)
};
struct GoldBodySysTable {
  std::vector<GoldBodyUpgradeRow> upgrade;  // level 1 at element 0
  std::vector<int32_t> openLevel;           // [0]: the circle the reminder counts from
  FIELDS(upgrade, openLevel)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<GoldBodySysTable> GoldBodySysConfig;

void RegisterGoldBodySysTable(ModuleRegistry& registry);
