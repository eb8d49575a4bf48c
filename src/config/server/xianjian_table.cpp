/*
 * Defines the sword equipment global and registers the loader that moves the parsed table into it.
 */
#include "config/server/xianjian_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<XianJianTable> XianJianConfig{ServerModule(server_path::kXianJianConfig)};

namespace {

// Holds the module's single top-level table; maxGrade and the suit, skill and piece lists sit
// inside it.
struct XianJianFile {
  XianJianTable XianJianConfig;
  FIELDS(XianJianConfig)
};

}  // namespace

void RegisterXianJianTable(ModuleRegistry& registry) {
  RegisterGlobals<XianJianFile>(registry, ServerModule(server_path::kXianJianConfig),
                                [](const std::string&, XianJianFile&& f) {
                                  XianJianConfig = std::make_shared<const XianJianTable>(std::move(f.XianJianConfig));
                                });
}
