/*
 * Turns the exported id list into an order with a reverse index, so that an item's sort position
 * takes one hash lookup instead of a scan. The index is complete before the global is assigned,
 * and a lookup made earlier yields nothing.
 */
#include "config/server/bag_sort_table.h"

#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<BagSortOrder> BagSortTable{ServerModule(server_path::kBagSortTable)};

namespace {

struct BagSortFile {
  std::vector<int32_t> BagSortTable;
  FIELDS(BagSortTable)
};

void DefineBagSort(const std::string& path, BagSortFile&& f) {
  auto order = std::make_shared<BagSortOrder>();
  order->ids = std::move(f.BagSortTable);
  order->position.reserve(order->ids.size());
  // With ids {7, 9, 7}, 7 maps to 1 and 9 to 2. The repeat is logged but stays in `ids`, which can
  // therefore be longer than `position`.
  for (size_t i = 0; i < order->ids.size(); ++i) {
    // An id listed twice keeps its first place.
    if (!order->position.emplace(order->ids[i], static_cast<int32_t>(i + 1)).second)
      ErrorLog("[ServerConfig] ", path, ": item ", order->ids[i], " is listed again at ", i + 1);
  }
  BagSortTable = std::move(order);
}

}  // namespace

std::optional<int32_t> BagSortPosition(int32_t item_id) {
  if (!BagSortTable) return std::nullopt;
  auto it = BagSortTable->position.find(item_id);
  if (it == BagSortTable->position.end()) return std::nullopt;
  return it->second;
}

void RegisterBagSortTable(ModuleRegistry& registry) {
  RegisterGlobals<BagSortFile>(registry, ServerModule(server_path::kBagSortTable), DefineBagSort);
}
