#pragma once
// DecomposeItemConfig: the equipment decomposition table, as the item kinds read it: the god
// equipment items that decompose (item id keys). Null until the workshop's table is loaded,
// which counts as empty.
#include <memory>

#include "config/core/keyed_rows.h"

struct DecomposeItemTable {
  KeyedRows<int, int> GodEquipItemDecomposeCfg;  // item id -> its decomposition row
};
inline std::shared_ptr<const DecomposeItemTable> DecomposeItemConfig;
