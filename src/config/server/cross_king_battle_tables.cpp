/*
 * Defines the two arena globals and registers one loader per module, each moving its parsed table
 * into a shared constant object. Both globals are replaced whole, never edited field by field.
 */
#include "config/server/cross_king_battle_tables.h"

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<Cross1v1CfgTable> Cross1v1Cfg{ServerModule(server_path::kCross1v1Cfg)};
TableGlobal<Cross3v3ConfigTable> Cross3v3Config{ServerModule(server_path::kCross3v3Config)};

namespace {
struct Cross1v1File {
  Cross1v1CfgTable Cross1v1Cfg;
  FIELDS(Cross1v1Cfg)
};
struct Cross3v3File {
  Cross3v3ConfigTable Cross3v3Config;
  FIELDS(Cross3v3Config)
};
}  // namespace

void RegisterCrossKingBattleTables(ModuleRegistry& registry) {
  // Inside the loader the unqualified Cross1v1Cfg is the global, while f.Cross1v1Cfg is the parsed
  // table, left moved-from afterwards.
  RegisterGlobals<Cross1v1File>(registry, ServerModule(server_path::kCross1v1Cfg), [](const std::string&, Cross1v1File&& f) {
    Cross1v1Cfg = std::make_shared<const Cross1v1CfgTable>(std::move(f.Cross1v1Cfg));
  });
  RegisterGlobals<Cross3v3File>(registry, ServerModule(server_path::kCross3v3Config), [](const std::string&, Cross3v3File&& f) {
    Cross3v3Config = std::make_shared<const Cross3v3ConfigTable>(std::move(f.Cross3v3Config));
  });
}
