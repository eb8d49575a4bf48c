/*
 * Registers the discount image table and fetches it by the same path constant, so both must keep
 * using that one name; the getter gives null while no registry exists.
 */
#include "config/tables/daily_discount_table.h"

#include <string>

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

std::shared_ptr<const DailyDiscountRewardResourceConfig> GetDailyDiscountRewardResource() {
  if (!ModuleRegistry::Instance) return nullptr;
  return ModuleRegistry::Instance->Require(std::string(table_path::kDailyDiscountRewardResource))
      .As<DailyDiscountRewardResourceConfig>();
}

void RegisterDailyDiscountTable(ModuleRegistry& registry) {
  RegisterTable<DailyDiscountRewardResourceConfig>(registry, std::string(table_path::kDailyDiscountRewardResource));
}
