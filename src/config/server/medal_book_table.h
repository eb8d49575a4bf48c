#pragma once
// The medal book's table (module Medal/MedalBookConfig): the number of pages and, for each page
// ("page" followed by its number), its medals in order, each an array of its level rows from
// level 1 (a medal's top level is its number of rows). A level row costs its first `consume`
// entry (an item for type 0, else a currency of that award type with id 0) and gives its
// `attr` at that level.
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
inline constexpr std::string_view kMedalBookConfig = "Medal/MedalBookConfig";
}

struct MedalLevelRow {
  ConsumeList consume;
  AttrList attr;
  FIELDS(consume, attr)
};

// A page: its medals by index (from 1, element 0 the first), each its level rows.
using MedalPage = std::vector<std::vector<MedalLevelRow>>;

struct MedalBookTable {
  // The pages the table can carry.
  static constexpr int kMaxPages = 4;
  int32_t maxPage = 0;
  std::optional<MedalPage> page1, page2, page3, page4;
  FIELDS(maxPage, page1, page2, page3, page4)

  // Page `page` (from 1); null for a page the table does not carry.
  const MedalPage* Page(int page) const;
};

// The loaded global; null until the module has loaded.
extern TableGlobal<MedalBookTable> MedalBookConfig;

void RegisterMedalBookTable(ModuleRegistry& registry);
