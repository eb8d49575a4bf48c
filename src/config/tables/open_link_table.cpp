#include "config/tables/open_link_table.h"

const OpenLinkRow* GetOpenLinkCfg(const OpenLinkConfig& t, int32_t link_id) {
  auto it = t.open_link.find(link_id);
  return it == t.open_link.end() ? nullptr : &it->second;
}
