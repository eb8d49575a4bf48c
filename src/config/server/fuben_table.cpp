#include "config/server/fuben_table.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

namespace {

struct FuBenFile {
  FuBenTable FuBen;
  FIELDS(FuBen)
};

}  // namespace

void RegisterFuBenTable(ModuleRegistry& registry) {
  RegisterGlobals<FuBenFile>(registry, ServerModule(server_path::kFuBenConfig), [](const std::string&, FuBenFile&& f) {
    FuBen = std::make_shared<const FuBenTable>(std::move(f.FuBen));
  });
}
