#pragma once
// The first-recharge table (module FirstCharge/FirstChargeConfig, global FirstChargeConfig): the
// three day awards of the first recharge, the two further recharge gears with three day awards
// each, and the showcase of each day in the first-recharge window.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFirstChargeConfig = "FirstCharge/FirstChargeConfig";
}  // namespace server_path

// One day of a further gear: the recharge amount that unlocks it (in the units of the first
// recharge's charge_count) and its awards.
struct FirstChargeGearDay {
  int32_t needValue = 0;
  AwardList awards;
  FIELDS(needValue, awards)
};

struct FirstChargeTable {
  // By day (1 to 3): the day's awards.
  std::vector<AwardList> awards;
  // By further gear (1, 2), then by day (1 to 3).
  std::vector<std::vector<FirstChargeGearDay>> rechargeAwards;
  // By day: the showcase's two pairs [id, show type], the left side's first.
  std::vector<std::vector<std::vector<int32_t>>> show_effect;
  FIELDS(awards, rechargeAwards, show_effect)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<FirstChargeTable> FirstChargeConfig;

void RegisterFirstChargeTable(ModuleRegistry& registry);
