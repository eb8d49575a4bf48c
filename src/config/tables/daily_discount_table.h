#pragma once
// The discount packs' image sets (module daily_discount_reward_resource): a pack's images are
// chosen by the item of its shown stage's first reward.
#include <cstdint>
#include <memory>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct DailyDiscountResRow {
  int32_t res = 1;  // the image set number
  FIELDS(res)
};
struct DailyDiscountRewardResourceConfig {
  KeyedRows<int32_t, DailyDiscountResRow> DailyDiscountRewardResource;  // by reward item id
  FIELDS(DailyDiscountRewardResource)
};

// The loaded table; null when it did not load.
std::shared_ptr<const DailyDiscountRewardResourceConfig> GetDailyDiscountRewardResource();

class ModuleRegistry;
void RegisterDailyDiscountTable(ModuleRegistry& registry);
