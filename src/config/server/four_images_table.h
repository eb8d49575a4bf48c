#pragma once
// The four symbols (module FourInages/FourImagesConfig, ours): for each of the four systems its
// level rows (attributes, the condition a level needs, its item cost and the text of its special
// effect), and the items that count as four-symbols materials. The server sends the levels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFourImagesConfig = "FourInages/FourImagesConfig";
}

// The condition of a level row: `type` names what is compared (FourInagesData::CondLimit), `value`
// is the least it must reach.
struct FourImagesLimit {
  int32_t type = 0;
  int32_t value = 0;
  FIELDS(type, value)
};
struct FourImagesLevelRow {
  AttrList attrs;
  FourImagesLimit LimitCond;
  ConsumeList consumes;  // items: {id, count}
  std::string desc;      // rich text
  FIELDS(attrs, LimitCond, consumes, desc)
};
struct FourImagesTable {
  std::vector<std::vector<FourImagesLevelRow>> LevelCfg;  // by system from 1, then by level from 1
  std::vector<int32_t> MaterialsItemID;
  FIELDS(LevelCfg, MaterialsItemID)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<FourImagesTable> FourImagesConfig;

void RegisterFourImagesTable(ModuleRegistry& registry);
