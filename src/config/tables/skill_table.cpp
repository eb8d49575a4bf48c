/*
 * Registers the skill rows' type under the skill module's path, with no reading rules of its own.
 */
#include "config/tables/skill_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"
#include "runtime/models/skill_data.h"

void RegisterSkillTable(ModuleRegistry& registry) {
  RegisterTable<SkillTableData>(registry, std::string(table_path::kSkill));
}
