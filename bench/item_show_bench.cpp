// The light-pillar question for every drop of a boss kill: 200 dropped items of the shipped
// item table asked in one frame, with the shipped pillar table and the threshold kept for the
// open-server day.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "config/tables/item_tables.h"
#include "config/tables/table_paths.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "bench_paths.h"

namespace {

// Times one yes-or-no question per drop, with the surroundings prepared beforehand. The
// constructor loads the tables, fixes the clock and resolves 200 rows up front, so the timed loop
// starts from rows and not from ids. The drops are plain pointers that the fixture does not own,
// used only while it lives.
struct DropWorld {
  DropWorld() : registry(bench_paths::AssetsDir()) {
    logging::SetConsoleLevel(LogLevel::Php);
    core.time().UseManualClock();
    RegisterItemTables(registry);
    RegisterClientTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef, table_path::kEffect})
      registry.Require(std::string(m));
    core.time().SyncServerTime(1'700'000'000);
    // Puts the opening exactly 3 * 86400 = 259200 seconds before the synced server time, so the
    // day count is the same on each run.
    other.SetOpenServerTime(1'700'000'000 - 3 * 86400);
    items = std::make_unique<ItemData>();
    items->SetEffectConfig(GetEffectConfig());
    std::vector<int> ids;
    for (const auto& [id, row] : *StdItems) ids.push_back(id);
    // Steps through the ids 13 apart and wraps at the end, which spreads the drops over the table:
    // i = 2 takes index 26 if there are that many rows. A table of fewer than 200 rows repeats
    // some.
    for (int i = 0; i < 200; ++i) drops.push_back(items->GetItemConfig(ids[static_cast<size_t>(i * 13) % ids.size()]));
  }
  RuntimeCore core;
  ModuleRegistry registry;
  RoleData role;
  OtherData other;
  EquipData equip;
  std::unique_ptr<ItemData> items;
  std::vector<const ItemConfigRecord*> drops;
};

void BM_PillarsOfABossKill(benchmark::State& state) {
  DropWorld w;
  for (auto _ : state) {
    int shown = 0;
    for (const ItemConfigRecord* row : w.drops) shown += w.items->IsShowFallItemEffect(row);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_PillarsOfABossKill);

}  // namespace
