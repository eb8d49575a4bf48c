/*
 * Moves the experience jade data from its parsed module into one shared constant table, with no
 * checks on its rows.
 */
#include "config/server/exp_jade_table.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<ExpJadeTable> ExpJadeConfig{ServerModule(server_path::kExpJadeConfig)};

namespace {

struct ExpJadeFile {
  ExpJadeTable ExpJadeConfig;
  FIELDS(ExpJadeConfig)
};

}  // namespace

void RegisterExpJadeTable(ModuleRegistry& registry) {
  RegisterGlobals<ExpJadeFile>(registry, ServerModule(server_path::kExpJadeConfig), [](const std::string&, ExpJadeFile&& f) {
    // Unqualified, the name is the global; behind `f.` it is the freshly read member.
    ExpJadeConfig = std::make_shared<const ExpJadeTable>(std::move(f.ExpJadeConfig));
  });
}
