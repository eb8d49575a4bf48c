#pragma once
// The dungeon table (module FuBen/FuBenConfig): per dungeon id the least level that enters it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFuBenConfig = "FuBen/FuBenConfig";
}  // namespace server_path

struct FuBenRow {
  int32_t minLevel = 0;
  FIELDS(minLevel)
};
using FuBenTable = KeyedRows<int32_t, FuBenRow>;

// The loaded global; null until its module has loaded.
inline std::shared_ptr<const FuBenTable> FuBen;

void RegisterFuBenTable(ModuleRegistry& registry);
