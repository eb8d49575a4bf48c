#include "config/server/cross_king_battle_tables.h"

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<Cross1v1CfgTable> Cross1v1Cfg{ServerModule(server_path::kCross1v1Cfg)};

namespace {
struct Cross1v1File {
  Cross1v1CfgTable Cross1v1Cfg;
  FIELDS(Cross1v1Cfg)
};
}  // namespace

void RegisterCrossKingBattleTables(ModuleRegistry& registry) {
  RegisterGlobals<Cross1v1File>(registry, ServerModule(server_path::kCross1v1Cfg), [](const std::string&, Cross1v1File&& f) {
    Cross1v1Cfg = std::make_shared<const Cross1v1CfgTable>(std::move(f.Cross1v1Cfg));
  });
}
