/*
 * Registers the golden body module and publishes its parsed table through one global, which stays
 * null until the registered callback has run. The callback assigns a const object, so a later load
 * swaps the whole table instead of editing rows.
 */
#include "config/server/golden_body_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<GoldBodySysTable> GoldBodySysConfig{ServerModule(server_path::kGoldBodySysConfig)};

namespace {

// Wraps the table because the module defines a named global instead of returning a value.
struct GoldBodySysFile {
  GoldBodySysTable GoldBodySysConfig;
  FIELDS(GoldBodySysConfig)
};

}  // namespace

void RegisterGoldBodySysTable(ModuleRegistry& registry) {
  RegisterGlobals<GoldBodySysFile>(registry, ServerModule(server_path::kGoldBodySysConfig),
                                   [](const std::string&, GoldBodySysFile&& f) {
                                     GoldBodySysConfig = std::make_shared<const GoldBodySysTable>(std::move(f.GoldBodySysConfig));
                                   });
}
