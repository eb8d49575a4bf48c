/*
 * Registers the dungeon table's loader, which moves the parsed rows into the shared global, and
 * looks rows up by dungeon id.
 */
#include "config/server/fuben_table.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<FuBenTable> FuBen{ServerModule(server_path::kFuBenConfig)};

namespace {

struct FuBenFile {
  FuBenTable FuBen;
  FIELDS(FuBen)
};

}  // namespace

// Points into the table held now, so don't keep it past a new assignment of FuBen.
const FuBenRow* FuBenRowOf(int32_t fuben_id) {
  if (!FuBen) return nullptr;
  auto it = FuBen->find(fuben_id);
  return it == FuBen->end() ? nullptr : &it->second;
}

void RegisterFuBenTable(ModuleRegistry& registry) {
  RegisterGlobals<FuBenFile>(registry, ServerModule(server_path::kFuBenConfig), [](const std::string&, FuBenFile&& f) {
    FuBen = std::make_shared<const FuBenTable>(std::move(f.FuBen));
  });
}
