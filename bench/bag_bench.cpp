// The bag item model with the shipped item tables: a full bag list of 300 records (sort, key
// index, lists, rune upkeep, and the change delivered on the next frame to one subscriber), a
// count by item id, a cached config lookup, and the equipment list after one change. The
// recycle side with the shipped recycle tables: the recycle list over a bag of 300 pieces, and
// one automatic pass of 50 entries.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/vip/vip_ctrl.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/time_service.h"
#include "bench_paths.h"

namespace {

struct BagWorld {
  BagWorld() : registry(bench_paths::AssetsDir()) {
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

// The bag controller with its three models over a message sink, the shipped item and recycle
// tables, the VIP privilege bought, every settings box ticked, the strongest piece of each slot worn, and a bag of 300
// recyclable pieces (every one a candidate: the heaviest list).
struct RecycleWorld {
  RecycleWorld() : registry(bench_paths::AssetsDir()), sink(new MessageSink()), net(std::unique_ptr<NetTransport>(sink)) {
    logging::SetConsoleLevel(LogLevel::Php);
    core.time().UseManualClock();
    RegisterItemTables(registry);
    RegisterEquipRecycleTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    for (std::string_view m : {server_path::kEquipRecycleConfig, server_path::kEquipRecycleSetConfig})
      registry.Require(ServerModule(m));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    role.SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, int64_t{1} << BagData::OpenAutoRecycleBit);
    net.SetGameServerInfo("127.0.0.1", 1);
    net.AsyncConnectGameServer(5);
    net.NetPoll();
    vip.vip_data->SetBuyPrivilege(true);
    ctrl = std::make_unique<BagCtrl>();
    BagData& bag = ctrl->bag_data();
    bag.SetRecycleSettingList(std::vector<uint64_t>(static_cast<size_t>(std::max(1, bag.GetMaxPage())), ~uint64_t{0}));
    std::vector<int> ids;
    std::map<std::pair<int, int>, int> strongest;  // (type, slot kind) -> item id
    for (const auto& [id, row] : *StdItems) {
      if (!bag.IsRecycleItem(id)) continue;
      ids.push_back(id);
      int& best = strongest[{row.type, row.nGodDemonType}];
      if (best == 0 || ctrl->item_data().GetItemScore(id) > ctrl->item_data().GetItemScore(best)) best = id;
    }
    int64_t series = 1;
    for (const auto& [kind, id] : strongest) {
      ItemRecord worn;
      worn.item_id = id;
      worn.series = 900000 + series++;
      ctrl->equip_data().ChangeDataInGrid(worn);
    }
    std::vector<ItemRecord> list;
    for (int i = 0; i < 300 && !ids.empty(); ++i) {
      ItemRecord r;
      r.item_id = ids[static_cast<size_t>(i * 7) % ids.size()];
      r.num = 1;
      r.series = 1000 + i;
      r.index = i;
      list.push_back(r);
    }
    ctrl->item_data().SetDataList(list);
    records = list;
  }
  RuntimeCore core;
  ModuleRegistry registry;
  RoleData role;
  ProtocolPool pool;
  MessageSink* sink;
  GameNet net;
  VipCtrl vip;
  std::unique_ptr<BagCtrl> ctrl;
  std::vector<ItemRecord> records;
};

void BM_RecycleList300(benchmark::State& state) {
  RecycleWorld w;
  BagData& bag = w.ctrl->bag_data();
  size_t listed = 0, selected = 0;
  for (auto _ : state) {
    bag.ResetRecycleBagList(true);
    const BagData::RecycleLists lists = bag.GetRecycleBagListData();
    listed = lists.bag_list.size();
    selected = lists.select_list.size();
  }
  if (listed == 0) state.SkipWithError("no recycle candidates: the tables or the bag are off");
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_RecycleList300)->Unit(benchmark::kMicrosecond);

void BM_AutoRecyclePass50(benchmark::State& state) {
  RecycleWorld w;
  BagData& bag = w.ctrl->bag_data();
  size_t sent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.sink->ClearSent();
    for (int i = 0; i < 50; ++i) bag.AutoRecycleItem(w.records[static_cast<size_t>(i)].series, w.records[static_cast<size_t>(i)].item_id);
    state.ResumeTiming();
    bag.IntegrationHandleJudge(BagData::AUTO_RECYCLE);
    sent = w.sink->sent().size();
  }
  if (bag.AutoRecycleQueueSize() != 0) state.SkipWithError("the pass left entries");
  if (sent == 0) state.SkipWithError("the pass recycled nothing: the privilege or the switch is off");
  state.counters["recycled"] = static_cast<double>(sent);
}
BENCHMARK(BM_AutoRecyclePass50)->Unit(benchmark::kMicrosecond);

}  // namespace
