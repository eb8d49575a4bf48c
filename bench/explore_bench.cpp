// The treasure hunt's 520-slot warehouse, headless, over the shipped layouts: the real window
// opened on the warehouse tab and its grid built a few slots a frame (the worst frame of the
// spread and the frames it takes), then the grid refilled from a warehouse of 520 records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_view.h"
#include "protocol/explore_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "window_world.h"

namespace {

struct ExploreBenchWorld : WindowBenchWorld {
  std::unique_ptr<ProtocolPool> pool = std::make_unique<ProtocolPool>();
  std::unique_ptr<GameNet> net;
  RemindManager reminds;
  RoleData role;
  ItemData items;
  std::unique_ptr<ExploreCtrl> ctrl;

  ExploreBenchWorld() {
    RegisterClientTables(registry);
    RegisterServerTables(registry);
    config = std::make_unique<ConfigManager>();
    net = std::make_unique<GameNet>(std::make_unique<MessageSink>());
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    net->NetPoll();
    UseManualClock();
    ctrl = std::make_unique<ExploreCtrl>();
    ctrl->view->is_async_load = false;
    // A full warehouse: 520 records of a few shipped items.
    std::vector<MsgExploreItemRecord> list;
    const int ids[] = {29, 146, 501, 610, 703};
    for (int k = 0; k < ExploreData::MaxBagCell; ++k) {
      MsgExploreItemRecord r;
      r.item_id = ids[k % 5];
      r.num = 1 + k % 7;
      r.series = 900000 + k;
      list.push_back(r);
    }
    ctrl->data->SetWearHouseData(std::move(list));
    ctrl->data->SetChangeData(false);
  }
  ~ExploreBenchWorld() {
    if (ctrl && ctrl->view) ctrl->view->DeleteMe();
  }
  // Opens a released window on its draw tab.
  bool OpenOnDrawTab() {
    ExploreView& v = *ctrl->view;
    if (v.IsOpen()) v.Close();
    v.Release();
    v.Open();
    Frames(1);
    return v.IsOpen() && v.GetShowIndex() == TabIndex::explore_main;
  }
  // Then selects the warehouse tab (as "flush_store" does): the frame that builds the tab.
  bool ShowWarehouse() {
    ExploreView& v = *ctrl->view;
    v.Flush(0, "flush_store");
    Frames(1);
    return v.GetShowIndex() == TabIndex::explore_store && v.bag_grid();
  }
  bool OpenOnWarehouse() { return OpenOnDrawTab() && ShowWarehouse(); }
};

ExploreBenchWorld& World() {
  static ExploreBenchWorld world;
  return world;
}

// One iteration: every frame of the spread after the tab's build, until each slot is drawn.
void BM_ExploreWarehouseSpread(benchmark::State& state) {
  ExploreBenchWorld& w = World();
  double worst = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool open = w.OpenOnWarehouse();
    state.ResumeTiming();
    if (!open) {
      state.SkipWithError("the warehouse tab did not open");
      return;
    }
    frames = 0;
    while (BaseRender::StepPoolCount() > 0 && frames < 1000) {
      const auto t0 = std::chrono::steady_clock::now();
      w.Frames(1);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      worst = std::max(worst, ms);
      ++frames;
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ExploreWarehouseSpread)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frame that builds the tab: its layout, the 520 slots waiting for their first draw, the
// page toggles and the first fill.
void BM_ExploreWarehouseBuildFrame(benchmark::State& state) {
  ExploreBenchWorld& w = World();
  for (auto _ : state) {
    state.PauseTiming();
    const bool open = w.OpenOnDrawTab();
    state.ResumeTiming();
    if (!open || !w.ShowWarehouse()) {
      state.SkipWithError("the warehouse tab did not open");
      return;
    }
    state.PauseTiming();
    while (BaseRender::StepPoolCount() > 0) w.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExploreWarehouseBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A refill of the built grid with the 520 records (the "all" flush of the shown tab).
void BM_ExploreWarehouseRefill(benchmark::State& state) {
  ExploreBenchWorld& w = World();
  if (!w.OpenOnWarehouse()) {
    state.SkipWithError("the warehouse tab did not open");
    return;
  }
  while (BaseRender::StepPoolCount() > 0) w.Frames(1);
  for (auto _ : state) w.ctrl->view->FlushBagView();
}
BENCHMARK(BM_ExploreWarehouseRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
