/*
 * Registers the hand-kept guide triggers under their path constant alone, with no auto folder
 * prefix.
 */
#include "config/tables/guide_trigger_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

void RegisterGuideTriggerTable(ModuleRegistry& registry) {
  RegisterTable<GuideTriggerConfig>(registry, std::string(table_path::kGuideTrigger));
}
