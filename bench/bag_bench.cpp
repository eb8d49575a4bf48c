// The bag item model with the shipped item tables: a full bag list of 300 records (sort, key
// index, lists, rune upkeep, and the change delivered on the next frame to one subscriber), a
// count by item id, a cached config lookup, and the equipment list after one change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"

namespace {

struct BagWorld {
  BagWorld() : registry(CLIENT_SOURCE_DIR "/assets") {
    logging::SetConsoleLevel(LogLevel::Php);
    core.time().UseManualClock();
    RegisterItemTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    items = std::make_unique<ItemData>();
    listener = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { ++changes; });
    items->NotifyDataChangeCallBack(listener);
    // 300 records over the shipped ids: equipment of every tier, runes, gems, consumables.
    std::vector<int> ids;
    for (const auto& [id, row] : *StdItems) ids.push_back(id);
    for (int i = 0; i < 300; ++i) {
      ItemRecord r;
      r.item_id = ids[static_cast<size_t>(i * 7) % ids.size()];
      r.num = 1 + i % 5;
      r.is_bind = i % 2;
      r.series = 1000 + i;
      r.index = i;
      list.push_back(r);
    }
  }
  void Frame() {
    core.time().AdvanceManual(1.0 / 60);
    core.loop().RunFrame();
  }
  RuntimeCore core;
  ModuleRegistry registry;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::shared_ptr<ItemData::ChangeFn> listener;
  std::vector<ItemRecord> list;
  int64_t changes = 0;
};

void BM_FullBagList300(benchmark::State& state) {
  BagWorld w;
  for (auto _ : state) {
    w.items->SetDataList(w.list);
    w.Frame();  // delivers the LIST
  }
  state.counters["deliveries"] = static_cast<double>(w.changes);
}
BENCHMARK(BM_FullBagList300)->Unit(benchmark::kMicrosecond);

void BM_CountById(benchmark::State& state) {
  BagWorld w;
  w.items->SetDataList(w.list);
  const int id = w.list[42].item_id;
  for (auto _ : state) benchmark::DoNotOptimize(w.items->GetItemNumInBagById(id));
}
BENCHMARK(BM_CountById);

void BM_CachedItemConfig(benchmark::State& state) {
  BagWorld w;
  w.items->GetItemConfig(11011);
  for (auto _ : state) benchmark::DoNotOptimize(w.items->GetItemConfig(11011));
}
BENCHMARK(BM_CachedItemConfig);

void BM_EquipListAfterOneChange(benchmark::State& state) {
  BagWorld w;
  w.items->SetDataList(w.list);
  w.Frame();
  int64_t series = w.list[10].series;
  for (auto _ : state) {
    w.items->BagItemInfoChange(*w.items->GetItemInBagBySeries(series));
    benchmark::DoNotOptimize(w.items->GetBagEquipList().size());
  }
}
BENCHMARK(BM_EquipListAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
