#pragma once
// The transformation line of the imbue tab (item/YuLingHuaShenConfig): six positions rising
// through ten levels. Each level gives attributes and costs a material; later levels also ask a
// number of active imbue positions. The suit rows give the attributes of a suit level (the
// lowest level over the six positions). The panel opens from an open-server day.
//
// Lists by position hold position p at position p; lists by level hold level l at position l.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kYuLingHuaShenConfig = "item/YuLingHuaShenConfig";
}  // namespace server_path

struct HuaShenConsume {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};
// The cost of reaching a level: the first material counts; cond: active imbue positions asked
// (0: none).
struct HuaShenUpgradeRow {
  std::vector<HuaShenConsume> consumes;
  int32_t cond = 0;
  FIELDS(consumes, cond)
};
struct HuaShenSuitRow {
  int32_t level = 0;
  AttrList attrs;
  FIELDS(level, attrs)
};
struct YuLingHuaShenTable {
  int32_t openDay = 0;  // the first open-server day (from 1) the panel shows
  std::vector<std::vector<AttrList>> levelConfig;              // position, then level
  std::vector<std::vector<HuaShenUpgradeRow>> upgradeConfig;   // position, then level
  std::vector<HuaShenSuitRow> suitConfig;                      // by suit level 1 .. 10
  FIELDS(openDay, levelConfig, upgradeConfig, suitConfig)
};

extern TableGlobal<YuLingHuaShenTable> YuLingHuaShenConfig;

void RegisterYuLingHuaShenTable(ModuleRegistry& registry);
