/*
 * Finds an open link by its id and hands out a pointer into the table, so the result lasts only as
 * long as that table does.
 */
#include "config/tables/open_link_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

const OpenLinkRow* GetOpenLinkCfg(const OpenLinkConfig& t, int32_t link_id) {
  auto it = t.open_link.find(link_id);
  return it == t.open_link.end() ? nullptr : &it->second;
}

void RegisterOpenLinkTable(ModuleRegistry& registry) {
  RegisterTable<OpenLinkConfig>(registry, std::string(table_path::kOpenLink));
}
