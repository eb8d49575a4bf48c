#include "config/server/gift_pack_tables.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<VipConcTable> VipConcCfg{ServerModule(server_path::kVipConcCfg)};

namespace {

struct VipConcFile {
  VipConcTable VipConcCfg;
  FIELDS(VipConcCfg)
};

}  // namespace

void RegisterGiftPackTables(ModuleRegistry& registry) {
  RegisterGlobals<VipConcFile>(registry, ServerModule(server_path::kVipConcCfg), [](const std::string&, VipConcFile&& f) {
    VipConcCfg = std::make_shared<const VipConcTable>(std::move(f.VipConcCfg));
  });
}
