/*
 * Registers the loader of the transformation table, which moves the parsed content into the global
 * that features read.
 */
#include "config/server/yu_ling_hua_shen_table.h"

#include <memory>
#include <string>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<YuLingHuaShenTable> YuLingHuaShenConfig{ServerModule(server_path::kYuLingHuaShenConfig)};

namespace {

struct YuLingHuaShenFile {
  YuLingHuaShenTable YuLingHuaShenConfig;
  FIELDS(YuLingHuaShenConfig)
};

}  // namespace

void RegisterYuLingHuaShenTable(ModuleRegistry& registry) {
  RegisterGlobals<YuLingHuaShenFile>(registry, ServerModule(server_path::kYuLingHuaShenConfig),
                                     [](const std::string&, YuLingHuaShenFile&& f) {
                                       // The bare name is the global, while f.YuLingHuaShenConfig
                                       // is the parsed member of the same name; the moved table is
                                       // const once shared.
                                       YuLingHuaShenConfig = std::make_shared<const YuLingHuaShenTable>(
                                           std::move(f.YuLingHuaShenConfig));
                                     });
}
