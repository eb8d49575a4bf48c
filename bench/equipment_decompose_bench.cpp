// The shared decompose selection with the shipped item and decomposition tables: the candidate
// scan of a decompose screen's flush with the selection's material preview, over a bag of 300
// records (a third of them rebirth pieces) with 10 of them selected.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "bench_paths.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"

namespace {

// The bag and the models that the benchmark reads. Members are destroyed in reverse order of
// declaration, so core, registry and role outlive the three models made in the constructor body.
struct DecomposeBag {
  DecomposeBag() : registry(bench_paths::AssetsDir()) {
    logging::SetConsoleLevel(LogLevel::Php);
    RegisterItemTables(registry);
    RegisterDecomposeItemTable(registry);
    // The Register calls above have to come first, because Require asks the registry for these
    // modules by name.
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    registry.Require(ServerModule(server_path::kDecomposeItemConfig));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    items = std::make_unique<ItemData>();
    equip = std::make_unique<EquipData>();
    model = std::make_unique<EquipmentData>();
    const int others[] = {11011, 561, 700, 801, 2476};
    std::vector<ItemRecord> list;
    // Every third record takes an id from 2641 to 2645, the rest cycle through the five ids above:
    // i = 3 gives 2641 + 3 = 2644, i = 4 gives others[4] = 2476. Series 1000 to 1299 keeps the
    // records distinct.
    for (int i = 0; i < 300; ++i) {
      ItemRecord r;
      r.item_id = i % 3 == 0 ? 2641 + i % 5 : others[i % 5];
      r.num = 1;
      r.series = 1000 + i;
      r.index = i;
      list.push_back(r);
    }
    items->SetDataList(list);
    // Runs once, after the bag is filled, so its cost stays out of the timed loop.
    model->SetCanComposeEquip();
  }
  // The models go in reverse order of creation. DecomposeItemConfig is no member, so without the
  // reset it would outlive this world.
  ~DecomposeBag() {
    model.reset();
    equip.reset();
    items.reset();
    DecomposeItemConfig.reset();
  }
  RuntimeCore core;
  ModuleRegistry registry;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<EquipData> equip;
  std::unique_ptr<EquipmentData> model;
};

void BM_DecomposeScanAndPreview300(benchmark::State& state) {
  DecomposeBag b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.model->GetCanComposeEquipByBag().size());
    benchmark::DoNotOptimize(b.model->GetOneKeyDecomposeMaterials().size());
  }
  state.counters["selected"] = static_cast<double>(b.model->GetComposeEquipemnt().size());
}
BENCHMARK(BM_DecomposeScanAndPreview300)->Unit(benchmark::kMicrosecond);

}  // namespace
