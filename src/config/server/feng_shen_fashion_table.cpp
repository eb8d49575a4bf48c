/*
 * Ties the appearance event's module to its global: the callback receives the parsed module and
 * moves its table into a new shared constant object.
 */
#include "config/server/feng_shen_fashion_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<FengShenFashionTable> FengShenFashionCfg{ServerModule(server_path::kFengShenFashionCfg)};

namespace {

struct FengShenFashionFile {
  FengShenFashionTable FengShenFashionCfg;
  FIELDS(FengShenFashionCfg)
};

}  // namespace

void RegisterFengShenFashionTable(ModuleRegistry& registry) {
  RegisterGlobals<FengShenFashionFile>(registry, ServerModule(server_path::kFengShenFashionCfg),
                                       [](const std::string&, FengShenFashionFile&& f) {
                                         // The new table is complete before the assignment makes
                                         // it reachable, and it is const from then on.
                                         FengShenFashionCfg =
                                             std::make_shared<const FengShenFashionTable>(std::move(f.FengShenFashionCfg));
                                       });
}
