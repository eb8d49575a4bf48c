#pragma once
// The first-kill and first-drop lists (module boss/BossFirstKillConfig): BossInfo by the boss's
// monster id, FirstDrop by the dropped item id. A row's index is its display position from 1;
// MaxCount, the reward places; Award, what a place gives; sceneid, the boss's scene.
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBossFirstKillConfig = "boss/BossFirstKillConfig";
}

struct BossFirstKillRow {
  int32_t index = 0;
  int32_t sceneid = 0;
  int32_t MaxCount = 0;
  AwardList Award;
  FIELDS(index, sceneid, MaxCount, Award)
};
struct BossFirstDropRow {
  int32_t index = 0;
  int32_t MaxCount = 0;
  AwardList Award;
  FIELDS(index, MaxCount, Award)
};
struct BossFirstKillTable {
  KeyedRows<int32_t, BossFirstKillRow> BossInfo;
  KeyedRows<int32_t, BossFirstDropRow> FirstDrop;
  FIELDS(BossInfo, FirstDrop)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<BossFirstKillTable> BossFirstKillConfig;

void RegisterBossFirstKillTable(ModuleRegistry& registry);
