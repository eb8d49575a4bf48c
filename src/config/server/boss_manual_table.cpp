/*
 * Registers the boss manual module; its handler moves the parsed table out of BossManualFile into
 * a shared read-only object that BossManualCfg then holds.
 */
#include "config/server/boss_manual_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<BossManualTable> BossManualCfg{ServerModule(server_path::kBossManualCfg)};

namespace {
struct BossManualFile {
  BossManualTable BossManualCfg;
  FIELDS(BossManualCfg)
};
}  // namespace

void RegisterBossManualTable(ModuleRegistry& registry) {
  // This path must match the one BossManualCfg was built with above.
  RegisterGlobals<BossManualFile>(registry, ServerModule(server_path::kBossManualCfg), [](const std::string&, BossManualFile&& f) {
    BossManualCfg = std::make_shared<const BossManualTable>(std::move(f.BossManualCfg));
  });
}
