/*
 * Defines the suit and flying-sword globals and registers their loaders. The two modules are
 * independent, so one global can be set while the other is still null.
 */
#include "config/server/suit_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<SuitConfigTable> SuitConfig{ServerModule(server_path::kSuitConfig)};
TableGlobal<YuJianTable> YuJianConfig{ServerModule(server_path::kYuJianConfig)};

namespace {
// Adds the module's outer level: the rows lie under SuitConfig, then Suit, and the callback strips
// only the first.
struct SuitConfigFile {
  SuitConfigTable SuitConfig;
  FIELDS(SuitConfig)
};
struct YuJianConfigFile {
  YuJianTable YuJianConfig;
  FIELDS(YuJianConfig)
};
}  // namespace

void RegisterSuitTables(ModuleRegistry& registry) {
  RegisterGlobals<SuitConfigFile>(registry, ServerModule(server_path::kSuitConfig), [](const std::string&, SuitConfigFile&& f) {
    SuitConfig = std::make_shared<const SuitConfigTable>(std::move(f.SuitConfig));
  });
  RegisterGlobals<YuJianConfigFile>(registry, ServerModule(server_path::kYuJianConfig), [](const std::string&, YuJianConfigFile&& f) {
    YuJianConfig = std::make_shared<const YuJianTable>(std::move(f.YuJianConfig));
  });
}
