/*
 * Fills the official post global when its module loads: the file is read into a wrapper struct,
 * and the callback moves the table out of it into a shared const object.
 */
#include "config/server/official_post_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<OfficialPostTable> OfficialPostConfig{ServerModule(server_path::kOfficialPostConfig)};

namespace {

struct OfficialPostFile {
  OfficialPostTable OfficialPostConfig;
  FIELDS(OfficialPostConfig)
};

}  // namespace

// Registering only ties the loader to the module path; the global stays null until that module has
// loaded.
void RegisterOfficialPostTable(ModuleRegistry& registry) {
  RegisterGlobals<OfficialPostFile>(registry, ServerModule(server_path::kOfficialPostConfig),
                                    [](const std::string&, OfficialPostFile&& f) {
                                      OfficialPostConfig = std::make_shared<const OfficialPostTable>(std::move(f.OfficialPostConfig));
                                    });
}
