/*
 * Registers the turntable's module and, once its file is parsed, publishes the table as a shared
 * const object through the global.
 */
#include "config/server/lucky_turntable_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

TableGlobal<LuckyTurntableActTable> LuckyTurntableActConfig{ServerModule(server_path::kLuckyTurntableActConfig)};

namespace {

// The table lies one level down in the file, under the global's name, so the callback takes the
// member and not f itself.
struct LuckyTurntableFile {
  LuckyTurntableActTable LuckyTurntableActConfig;
  FIELDS(LuckyTurntableActConfig)
};

}  // namespace

void RegisterLuckyTurntableTable(ModuleRegistry& registry) {
  RegisterGlobals<LuckyTurntableFile>(registry, ServerModule(server_path::kLuckyTurntableActConfig),
                                      [](const std::string&, LuckyTurntableFile&& f) {
                                        LuckyTurntableActConfig =
                                            std::make_shared<const LuckyTurntableActTable>(std::move(f.LuckyTurntableActConfig));
                                      });
}
