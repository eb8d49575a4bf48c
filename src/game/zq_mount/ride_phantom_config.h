#pragma once
// RideSpectralConfig: the mount spirits, as the item kinds read them: the spirit materials
// (item id keys of HuanLingMaterialIds). Null until loaded, which counts as empty.
#include <memory>

#include "config/core/keyed_rows.h"

struct RideSpectralTable {
  KeyedRows<int, int> HuanLingMaterialIds;
};
inline std::shared_ptr<const RideSpectralTable> RideSpectralConfig;
