#pragma once
// The shoe cabinet's and the wardrobe's exchange items (item id keys), as the bag's footprint
// and fashion lists read them. Null until loaded, which counts as empty.
#include <memory>

#include "config/core/keyed_rows.h"

struct ShoeCabinetTable {
  KeyedRows<int, int> footExchange;
};
struct ClosetTable {
  KeyedRows<int, int> ClothesExchange;
};
inline std::shared_ptr<const ShoeCabinetTable> ShoeCabinetConfig;
inline std::shared_ptr<const ClosetTable> ClosetConfig;
