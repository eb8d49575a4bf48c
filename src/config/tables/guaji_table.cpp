/*
 * Registers the auto-battle config under its path constant alone, without the auto folder prefix.
 */
#include "config/tables/guaji_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

void RegisterGuajiTable(ModuleRegistry& registry) {
  RegisterTable<GuajiConfig>(registry, std::string(table_path::kGuaji));
}
