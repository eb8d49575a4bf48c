/*
 * Builds the module path of a head title from its id, registers a module for each listed id and
 * fetches a title's table on demand. Registration and lookup walk the same id list, so they accept
 * the same titles.
 */
#include "config/server/head_title_tables.h"

#include "config/core/config_manager.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

std::string HeadTitlePath(int32_t title_id) {
  return std::string(server_path::kHeadTitlePrefix) + std::to_string(title_id);
}

std::shared_ptr<const HeadTitleTable> GetHeadTitleConfig(int32_t title_id) {
  if (!ConfigManager::Instance) return nullptr;
  // An unlisted id such as 5 ends in null without asking the manager; 9 asks for
  // "rank/headTitle/headTitle9".
  for (int32_t id : kHeadTitleIds)
    if (id == title_id) return ConfigManager::Instance->GetServerConfig(HeadTitlePath(title_id)).As<HeadTitleTable>();
  return nullptr;
}

void RegisterHeadTitleTables(ModuleRegistry& registry) {
  for (int32_t id : kHeadTitleIds) RegisterTable<HeadTitleTable>(registry, ServerModule(HeadTitlePath(id)));
}
