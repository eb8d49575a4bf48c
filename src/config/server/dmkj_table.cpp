/*
 * Loads the treasure hunt table and looks up a draw kind's cost row.
 */
#include "config/server/dmkj_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DmkjTable> DmkjCfg{ServerModule(server_path::kDmkjCfg)};

namespace {

struct DmkjFile {
  DmkjTable DmkjCfg;
  FIELDS(DmkjCfg)
};

}  // namespace

// Kinds count from 1 like libraries, so the same lookup serves: with three rows, kind 3 gives
// index 2, while 0 and 4 give null. The pointer is into t and lasts no longer than it.
const DmkjCostRow* DmkjCost(const DmkjTable& t, int kind) { return DmkjOfLib(t.cost, kind); }

void RegisterDmkjTable(ModuleRegistry& registry) {
  RegisterGlobals<DmkjFile>(registry, ServerModule(server_path::kDmkjCfg), [](const std::string&, DmkjFile&& f) {
    DmkjCfg = std::make_shared<const DmkjTable>(std::move(f.DmkjCfg));
  });
}
