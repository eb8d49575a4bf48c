#pragma once
// The server's sort order of items in the bag and the storage (module BagSortTable, at the top
// of the server folder): an item whose id stands earlier sorts before one that stands later.
// The client's own bag sorting keeps its own rules; this list is carried as the server exports it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBagSortTable = "BagSortTable";
}

struct BagSortOrder {
  std::vector<int32_t> ids;                       // position n (from 1) is ids[n - 1]
  std::unordered_map<int32_t, int32_t> position;  // id -> its first position
};

// The loaded global; null until the module has loaded.
extern TableGlobal<BagSortOrder> BagSortTable;

// The sort key of an item: the position of its id (from 1); nothing for an id not in the list.
std::optional<int32_t> BagSortPosition(int32_t item_id);

void RegisterBagSortTable(ModuleRegistry& registry);
