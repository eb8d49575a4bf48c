// The ghost equipment model's reaction to one ghost piece joining the bag with the shipped item
// tables: a bag of 200 ghost pieces of three groups, the piece's group regrouped and sorted and
// its better map counted again, as the controller does for each addition.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "bench_paths.h"
#include "config/core/module_registry.h"
#include "config/tables/item_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"

namespace {

struct GhostBag {
  GhostBag() : registry(bench_paths::AssetsDir()) {
    logging::SetConsoleLevel(LogLevel::Php);
    RegisterItemTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
    items = std::make_unique<ItemData>();
    equip = std::make_unique<EquipData>();
    model = std::make_unique<GhostEquipmentData>();
    std::vector<ItemRecord> list;
    for (int i = 0; i < 200; ++i) {
      ItemRecord r;
      const int group = 1 + i % 3, pos = i / 3 % 8, quality = 1 + i % 5;
      r.item_id = 6000 + 100 * group + 10 * pos + quality;
      r.quality = quality;
      r.num = 1;
      r.series = 1000 + i;
      list.push_back(r);
    }
    items->SetDataList(list);
    model->SetGhostEquipBagList();
    for (const auto& [cell, r] : items->GetBagItemDataList())
      if (GhostEquipmentData::GroupOfItem(r->item_id) == 1) added_cell = cell;
  }
  ~GhostBag() {
    model.reset();
    equip.reset();
    items.reset();
  }
  RuntimeCore core;
  ModuleRegistry registry;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<EquipData> equip;
  std::unique_ptr<GhostEquipmentData> model;
  int added_cell = 0;
};

void BM_GhostAddOneOf200(benchmark::State& state) {
  GhostBag b;
  for (auto _ : state) {
    b.model->AddOne(b.added_cell);
    benchmark::DoNotOptimize(b.model->GetRemidnNum(1));
  }
  state.counters["group1"] = static_cast<double>(b.model->GetGroupBag(1).size());
}
BENCHMARK(BM_GhostAddOneOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
