#include "config/server/cross_king_battle_tables.h"

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<Cross1v1CfgTable> Cross1v1Cfg{ServerModule(server_path::kCross1v1Cfg)};
TableGlobal<Cross1V1EliminateTable> Cross1V1EliminateConfig{ServerModule(server_path::kCross1V1EliminateConfig)};

namespace {
struct Cross1v1File {
  Cross1v1CfgTable Cross1v1Cfg;
  FIELDS(Cross1v1Cfg)
};
struct Cross1V1EliminateFile {
  Cross1V1EliminateTable Cross1V1EliminateConfig;
  FIELDS(Cross1V1EliminateConfig)
};
}  // namespace

void RegisterCrossKingBattleTables(ModuleRegistry& registry) {
  RegisterGlobals<Cross1v1File>(registry, ServerModule(server_path::kCross1v1Cfg), [](const std::string&, Cross1v1File&& f) {
    Cross1v1Cfg = std::make_shared<const Cross1v1CfgTable>(std::move(f.Cross1v1Cfg));
  });
  RegisterGlobals<Cross1V1EliminateFile>(registry, ServerModule(server_path::kCross1V1EliminateConfig),
                                         [](const std::string&, Cross1V1EliminateFile&& f) {
                                           Cross1V1EliminateConfig =
                                               std::make_shared<const Cross1V1EliminateTable>(std::move(f.Cross1V1EliminateConfig));
                                         });
}
