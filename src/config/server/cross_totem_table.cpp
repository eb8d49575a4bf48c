/*
 * Binds the totem fight table to its module: registration hands over a callback that publishes the
 * parsed table as a shared constant object.
 */
#include "config/server/cross_totem_table.h"

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<CrossTotemTable> CrossTotemConfig{ServerModule(server_path::kCrossTotemConfig)};

namespace {
struct CrossTotemFile {
  CrossTotemTable CrossTotemConfig;
  FIELDS(CrossTotemConfig)
};
}  // namespace

void RegisterCrossTotemTable(ModuleRegistry& registry) {
  RegisterGlobals<CrossTotemFile>(registry, ServerModule(server_path::kCrossTotemConfig),
                                  [](const std::string&, CrossTotemFile&& f) {
                                    // The bare name is the global; f's member of the same name is
                                    // the table just parsed.
                                    CrossTotemConfig = std::make_shared<const CrossTotemTable>(f.CrossTotemConfig);
                                  });
}
