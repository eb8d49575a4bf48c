/*
 * Registers the boss first-kill module and publishes its table through BossFirstKillConfig, which
 * stays null until the handler has run.
 */
#include "config/server/boss_first_kill_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<BossFirstKillTable> BossFirstKillConfig{ServerModule(server_path::kBossFirstKillConfig)};

namespace {
struct BossFirstKillFile {
  BossFirstKillTable BossFirstKillConfig;
  FIELDS(BossFirstKillConfig)
};
}  // namespace

void RegisterBossFirstKillTable(ModuleRegistry& registry) {
  RegisterGlobals<BossFirstKillFile>(registry, ServerModule(server_path::kBossFirstKillConfig),
                                     [](const std::string&, BossFirstKillFile&& f) {
                                       // The bare name is the global, f.BossFirstKillConfig the
                                       // wrapper's member; the move empties the wrapper, which is
                                       // not used again.
                                       BossFirstKillConfig =
                                           std::make_shared<const BossFirstKillTable>(std::move(f.BossFirstKillConfig));
                                     });
}
