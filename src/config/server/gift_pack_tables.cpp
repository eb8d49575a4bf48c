#include "config/server/gift_pack_tables.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<VipConcTable> VipConcCfg{ServerModule(server_path::kVipConcCfg)};
TableGlobal<std::vector<GodPacketRow>> GodPacketConfig{ServerModule(server_path::kGodPacketConfig)};

namespace {

struct VipConcFile {
  VipConcTable VipConcCfg;
  FIELDS(VipConcCfg)
};
struct GodPacketFile {
  std::vector<GodPacketRow> GodPacketConfig;
  FIELDS(GodPacketConfig)
};

}  // namespace

void RegisterGiftPackTables(ModuleRegistry& registry) {
  RegisterGlobals<VipConcFile>(registry, ServerModule(server_path::kVipConcCfg), [](const std::string&, VipConcFile&& f) {
    VipConcCfg = std::make_shared<const VipConcTable>(std::move(f.VipConcCfg));
  });
  RegisterGlobals<GodPacketFile>(registry, ServerModule(server_path::kGodPacketConfig), [](const std::string&, GodPacketFile&& f) {
    GodPacketConfig = std::make_shared<const std::vector<GodPacketRow>>(std::move(f.GodPacketConfig));
  });
}
