#pragma once
// A landed typed server table handed on in the generic activity-table form (act_server_table.h):
// its JSON form (refl::ToJson) read like any other activity table, again only when the typed
// table was loaded anew. Included by the host-view tables that read such a table.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/log.h"
#include "config/server/act_server_table.h"

// The table of the TableGlobal `Global`, named after the last part of its module's path; null
// while the typed table is not loaded (or its JSON form does not read, logged with `what`).
template <auto& Global>
std::shared_ptr<const ActServerTable> ActServerTableOfTyped(const char* what) {
  static std::shared_ptr<const void> from;
  static std::shared_ptr<const ActServerTable> table;
  auto typed = Global.shared();
  if (!typed) return nullptr;
  if (typed != from) {
    const std::string& module = Global.module();
    const size_t slash = module.rfind('/');
    std::string error;
    auto read = ActServerTable::FromJson(slash == std::string::npos ? module : module.substr(slash + 1),
                                         refl::ToJson(*typed), error);
    if (!read) ErrorLog(what, " ", module, ": ", error);
    table = std::move(read);
    from = typed;
  }
  return table;
}
