/*
 * Ties the rune hunt's module to its global: the reader fills RuneFile, and the callback moves its
 * table into a shared const RuneCfg, which is null until then.
 */
#include "config/server/rune_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<RuneTable> RuneCfg{ServerModule(server_path::kRuneCfg)};

namespace {

struct RuneFile {
  RuneTable RuneCfg;
  FIELDS(RuneCfg)
};

}  // namespace

void RegisterRuneTable(ModuleRegistry& registry) {
  RegisterGlobals<RuneFile>(registry, ServerModule(server_path::kRuneCfg), [](const std::string&, RuneFile&& f) {
    RuneCfg = std::make_shared<const RuneTable>(std::move(f.RuneCfg));
  });
}
