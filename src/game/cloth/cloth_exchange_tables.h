#pragma once
// The shoe cabinet's and the wardrobe's exchange items (item id keys), as the bag's footprint
// and fashion lists read them. Null until loaded, which counts as empty.
#include <map>
#include <memory>

struct ShoeCabinetTable {
  std::map<int, int> footExchange;
};
struct ClosetTable {
  std::map<int, int> ClothesExchange;
};
inline std::shared_ptr<const ShoeCabinetTable> ShoeCabinetConfig;
inline std::shared_ptr<const ClosetTable> ClosetConfig;
