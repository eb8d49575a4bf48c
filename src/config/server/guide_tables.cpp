/*
 * Registers the tutorial guide module as one whole list, with no global to fill.
 */
#include "config/server/guide_tables.h"

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

void RegisterGuideTables(ModuleRegistry& registry) {
  RegisterTable<FunctionGuideConfig>(registry, ServerModule(server_path::kFunctionGuide));
}
