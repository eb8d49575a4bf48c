#pragma once
// The open links of rich text and table commands (module config_openlink): a link id names the
// window and tab it opens. A command text carries only the id, so what a table text may open is
// exactly this list.
#include <cstdint>
#include <map>
#include <string>

#include "config/core/keyed_rows.h"
#include "base/fields.h"

struct OpenLinkRow {
  std::string view_name;  // the window, as ViewManager knows it
  int32_t view_index = 0;  // its tab; 0 the default tab
  FIELDS(view_name, view_index)
};
struct OpenLinkConfig {
  KeyedRows<int32_t, OpenLinkRow> open_link;  // by link id
  FIELDS(open_link)
};

// The link's window and tab; null for an id without a link.
const OpenLinkRow* GetOpenLinkCfg(const OpenLinkConfig& t, int32_t link_id);

class ModuleRegistry;
// Registers the loader of the open-link table with the module registry.
void RegisterOpenLinkTable(ModuleRegistry& registry);
