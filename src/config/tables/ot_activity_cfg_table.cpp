/*
 * Ties the activity page table's type to its module path in the registry.
 */
#include "config/tables/ot_activity_cfg_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

void RegisterCommonOTActivityCfgTable(ModuleRegistry& registry) {
  RegisterTable<CommonOTActivityCfgTable>(registry, std::string(table_path::kCommonOTActivityCfg));
}
