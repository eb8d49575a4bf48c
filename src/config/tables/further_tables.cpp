/*
 * Binds six generated tables to their row types, so that the registry can load each by its path.
 * Each path is the shared auto folder followed by the table's own name.
 */
#include "config/tables/further_tables.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

// The template argument fixes the shape a table is read into, so type and path must be changed
// together.
void RegisterFurtherTables(ModuleRegistry& registry) {
  RegisterTable<MonsterTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kMonster));
  RegisterTable<AudioTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kAudio));
  RegisterTable<ShowNewsTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kShowNews));
  RegisterTable<UpdateNoticeTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kUpdateNotice));
  RegisterTable<AgentAdaptTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kAgentAdapt));
  RegisterTable<EmptyAutoTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kEmpty));
}
