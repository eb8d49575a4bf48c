// The auction house headless, over the shipped item and auction tables.
//
// BM_CountdownTick1000: the main window open at the world market with 1,000 listings held and
// the list showing its window of rows; one tick of the one-second countdown (every shown row's
// time redrawn, the model's list swept for listings that ended).
//
// BM_AppendPage20To1000: a further page of 20 listings appended to a list of 1,000 (the model's
// part of the list message: the end flag, the checks of each record, the append).
//
// BM_PutawayListFullBag520: the list of bag items that may be put up for sale, rebuilt over a
// full bag of 520 records (the bag's sorted lists cached, as between two bag changes).
//
// BM_PutawayBagRefill520: the main window open at the own listings over a full bag of 520
// records; what one bag change does there: the sellable items rebuilt and the four-column bag
// grid refilled in place.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "bench_paths.h"
#include "window_world.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/server/consignment_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/item_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_view.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/view_def.h"
#include "game/time/time_ctrl.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kBox = 5451;  // a shipped good priced in the activity score
constexpr int kListings = 1000;

std::vector<ConsignItem> Listings(int n, int64_t first_series, int64_t now) {
  std::vector<ConsignItem> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ConsignItem r;
    r.item.item_id = kBox;
    r.item.num = 1 + i % 3;
    r.item.series = first_series + i;
    r.price = 100 + i;
    r.sell_time = now + 86400 + i;  // none ends while the benchmark runs
    r.role_id = 900100 + i;
    out.push_back(r);
  }
  return out;
}

struct AuctionWorld : WindowBenchWorld {
  RoleData role;
  RemindManager reminds;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<AuctionCompanyCtrl> ctrl;
  bool loaded = false;

  AuctionWorld() {
    UseManualClock();
    core.time().SyncServerTime(1.7e9);
    RegisterItemTables(registry);
    RegisterServerTables(registry);
    config = std::make_unique<ConfigManager>();
    loaded = registry.Require(std::string(table_path::kStdItems)).is_loaded_mark() &&
             registry.Require(ServerModule(server_path::kConsignmentConfig)).is_loaded_mark();
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 520);
    items = std::make_unique<ItemData>();
    ctrl = std::make_unique<AuctionCompanyCtrl>();
  }
  ~AuctionWorld() {
    ctrl.reset();
    items.reset();
  }
  int64_t Now() const { return static_cast<int64_t>(TimeCtrl::GetServerMiniTime()); }
  void HoldWorldList(int n) {
    SCConsignItemList m;
    m.op_type = AuctionCompanyData::enServerAuctionList;
    m.list = Listings(n, 1, Now());
    ctrl->data->SetAuctionCompanyData(m);
  }
};

void BM_CountdownTick1000(benchmark::State& state) {
  AuctionWorld w;
  if (!w.loaded) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  AuctionCompanyView& window = *w.ctrl->view;
  window.is_async_load = false;
  w.views.Open(ViewName::AuctionCompanyView, TabIndex::auction_company_world);
  w.Frames(2);
  w.HoldWorldList(kListings);
  window.DrawMarketRows();
  w.Frames(2);
  if (!window.world_list() || window.world_list()->GetCount() != kListings) {
    state.SkipWithError("the list did not show the listings");
    return;
  }
  for (auto _ : state) window.UpdateRemainTimes();
  state.counters["rows_shown"] = static_cast<double>(window.world_list()->GetAllItems().size());
  state.counters["held"] = static_cast<double>(w.ctrl->data->GetAuctionCompanyData(0).size());
}
BENCHMARK(BM_CountdownTick1000)->Unit(benchmark::kMicrosecond);

void BM_AppendPage20To1000(benchmark::State& state) {
  AuctionWorld w;
  SCConsignItemList page;
  page.op_type = AuctionCompanyData::enServerAuctionList;
  page.is_add = 1;
  page.list = Listings(20, 5000, w.Now());
  for (auto _ : state) {
    state.PauseTiming();
    w.HoldWorldList(kListings);
    state.ResumeTiming();
    w.ctrl->data->SetAuctionCompanyData(page);
  }
  state.counters["held"] = static_cast<double>(w.ctrl->data->GetAuctionCompanyData(0).size());
}
BENCHMARK(BM_AppendPage20To1000)->Unit(benchmark::kMicrosecond);

void BM_PutawayListFullBag520(benchmark::State& state) {
  AuctionWorld w;
  if (!w.loaded) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  // 520 records over the shipped ids, the auction's goods and equipment among them, half bound.
  std::vector<int> ids;
  for (const auto& [id, row] : *StdItems) ids.push_back(id);
  std::vector<ItemRecord> bag;
  for (int i = 0; i < 520; ++i) {
    ItemRecord r;
    r.item_id = i % 10 == 0 ? kBox : i % 10 == 1 ? 12041 : ids[static_cast<size_t>(i * 7) % ids.size()];
    r.num = 1;
    r.is_bind = i % 2;
    r.series = 1000 + i;
    r.index = i;
    bag.push_back(r);
  }
  w.items->SetDataList(bag);
  w.Frames(1);
  size_t sellable = 0;
  for (auto _ : state) {
    std::vector<ItemPtr> list = w.ctrl->data->GetPutawayBagList();
    sellable = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["sellable"] = static_cast<double>(sellable);
}
BENCHMARK(BM_PutawayListFullBag520)->Unit(benchmark::kMicrosecond);

void BM_PutawayBagRefill520(benchmark::State& state) {
  AuctionWorld w;
  if (!w.loaded) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  std::vector<ItemRecord> bag;
  for (int i = 0; i < 520; ++i) {
    ItemRecord r;
    r.item_id = i % 3 == 0 ? kBox : i % 3 == 1 ? 5452 : 12041;
    r.num = 1 + i % 4;
    r.is_bind = i % 5 == 0 ? 1 : 0;
    r.series = 1000 + i;
    r.index = i;
    bag.push_back(r);
  }
  w.items->SetDataList(bag);
  AuctionCompanyView& window = *w.ctrl->view;
  window.is_async_load = false;
  w.views.Open(ViewName::AuctionCompanyView, TabIndex::auction_company_putaway);
  w.Frames(2);
  if (!window.bag_list() || window.putaway_bag_list().empty()) {
    state.SkipWithError("the own listings did not show the bag");
    return;
  }
  // The bag's sorted lists go stale with each change, as after a real one.
  int64_t num = 2;
  for (auto _ : state) {
    num = num == 2 ? 3 : 2;
    w.items->BagItemNumChange(1001, num);
    window.FillPutawayBag();
  }
  state.counters["sellable"] = static_cast<double>(window.putaway_bag_list().size());
  state.counters["cells"] = static_cast<double>(window.bag_list()->GetCount());
}
BENCHMARK(BM_PutawayBagRefill520)->Unit(benchmark::kMicrosecond);

}  // namespace
