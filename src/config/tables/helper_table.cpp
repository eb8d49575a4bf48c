/*
 * Selects the help entries shown under a tab and turns an entry's cells into the action its button
 * performs.
 */
#include "config/tables/helper_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include "base/log.h"

std::vector<const HelperEntryCfg*> HelperEntriesOfTab(const HelperTable& t, int32_t tab) {
  std::vector<const HelperEntryCfg*> out;
  // Tabs count from 1, so tab 1 reads element 0; a tab outside the list gives an empty result.
  if (tab < 1 || static_cast<size_t>(tab) > t.helper_type.size()) return out;
  int32_t type = t.helper_type[tab - 1].type;
  for (const HelperEntryCfg& e : t.helper_list)
    if (e.type == type) out.push_back(&e);
  return out;
}

HelperAction ReadHelperAction(const HelperEntryCfg& e) {
  HelperAction a;
  // A window name wins over fly_id, which is then ignored.
  if (!e.open_view.empty()) {
    a.kind = HelperAction::Kind::OpenView;
    size_t hash = e.open_view.find('#');
    // Without a "#", hash is npos and substr takes the whole text, leaving tab_name empty.
    a.view_name = e.open_view.substr(0, hash);
    if (hash != std::string::npos) a.tab_name = e.open_view.substr(hash + 1);
    return a;
  }
  if (!e.fly_id || *e.fly_id <= 0) {
    ErrorLog("[helper] entry \"", e.title, "\" opens nothing and has no fly_id");
    return a;
  }
  a.kind = HelperAction::Kind::FlyTo;
  a.fly_id = *e.fly_id;
  return a;
}

void RegisterHelperTable(ModuleRegistry& registry) {
  RegisterTable<HelperTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kHelper));
}
