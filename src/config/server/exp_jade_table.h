#pragma once
// The experience jade table (module ExpJade/ExpJadeConfig): per jade its daily uses and its
// extraction options. An option's multiple is in ten-thousandths of the stored maximum; its VIP
// level makes it free (0: free for everyone) and its gold price buys it below that level (0: not
// for gold).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kExpJadeConfig = "ExpJade/ExpJadeConfig";
}  // namespace server_path

struct ExpJadeExtract {
  int32_t multiple = 0;
  int32_t vipLevel = 0;
  int32_t consumeYb = 0;
  FIELDS(multiple, vipLevel, consumeYb)
};

struct ExpJadeItem {
  int32_t itemId = 0;
  int32_t nLimitTimes = 0;
  std::vector<int32_t> nAddTimes;
  int64_t nMaxStoreValue = 0;
  std::vector<ExpJadeExtract> ExtractData;
  FIELDS(itemId, nLimitTimes, nAddTimes, nMaxStoreValue, ExtractData)
};

struct ExpJadeTable {
  std::vector<ExpJadeItem> ExpJadeItems;
  FIELDS(ExpJadeItems)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<ExpJadeTable> ExpJadeConfig;

void RegisterExpJadeTable(ModuleRegistry& registry);
