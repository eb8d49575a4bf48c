#pragma once
// The help table (module helper_auto): the help window's topics and entries; an entry opens a
// window (and tab) or asks for a quick teleport.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

struct HelperTypeCfg {
  int32_t type = 0;
  std::string type_name;
  FIELDS(type, type_name)
};

struct HelperEntryCfg {
  int32_t type = 0;
  std::string title;
  std::string btn_name;
  int32_t star = 0;
  std::string open_view;          // "" teleports; else "ViewName" or "ViewName#tab_member"
  std::optional<int32_t> fly_id;  // a blank sheet cell is absent
  FIELDS(type, title, btn_name, star, open_view, fly_id)
};

struct HelperTable {
  std::vector<HelperTypeCfg> helper_type;
  std::vector<HelperEntryCfg> helper_list;
  FIELDS(helper_type, helper_list)
};

// The entries of the tab with index n (1-based, in helper_type order), in list order.
std::vector<const HelperEntryCfg*> HelperEntriesOfTab(const HelperTable& t, int32_t tab);

struct HelperAction {
  enum class Kind { None, OpenView, FlyTo } kind = Kind::None;
  std::string view_name;
  std::string tab_name;  // TabIndex member name; empty for the window's default tab
  int32_t fly_id = 0;
};
// What the entry's button does. An entry that teleports without a destination does nothing
// (logged), rather than sending a request for destination 0.
HelperAction ReadHelperAction(const HelperEntryCfg& e);

class ModuleRegistry;
// Registers the loader of the helper table with the module registry.
void RegisterHelperTable(ModuleRegistry& registry);
