// A merged-server celebration refresh, headless, over the shipped library 2: one all-sections
// SCCombineActInfo through the message layer (decoded, every section stored, each tab of the
// open window flushed and its reminders recounted), the shown limited-shop page refilled with
// the strip (the other pages, loaded once each, keep their flushes until shown), and both open
// predicates asked — every read of the library going through the loader.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/log.h"
#include "window_world.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/combine_act_tables.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "protocol/merge_server_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

struct MergeBenchWorld : WindowBenchWorld {
  std::unique_ptr<ProtocolPool> pool = std::make_unique<ProtocolPool>();
  MessageSink* sink = nullptr;
  std::unique_ptr<GameNet> net;
  RemindManager reminds;
  RoleData role;
  OtherData other;
  ItemData items;
  std::unique_ptr<MergeServerCtrl> ctrl;
  SCCombineActInfo info;

  MergeBenchWorld() {
    RegisterClientTables(registry);
    RegisterServerTables(registry);
    registry.Require(ServerModule(server_path::kCombineActConfig));
    config = std::make_unique<ConfigManager>();
    auto s = std::make_unique<MessageSink>();
    sink = s.get();
    net = std::make_unique<GameNet>(std::move(s));
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    net->NetPoll();
    // Merged day 2 at noon.
    const double now = 1'700'000'000;
    core.time().SyncServerTime(now);
    other.SetCombindServerTime(now - 86400);
    ctrl = std::make_unique<MergeServerCtrl>();
    info.serverCount = 2;
    CombineActSections& sec = info.info_list;
    sec.LoginGift = 0;
    sec.DailyRecharge = CombineDailyRechargeInfo{0, 300};
    sec.LimitShop = CombineLimitShopInfo{0, {{1, 0, 1}, {2, 1, 2}, {3, 0, 3}, {4, 2, 4}}};
    sec.RechargeRank = CombineRechargeRankInfo{{{"甲", 1200, 1, 0}, {"乙", 600, 2, 1}}, 300, 0};
    sec.TeHuiGift = std::vector<int32_t>{0, 1, 0};
    sec.BossJizi = 0;
    sec.FlushMon = 3;
  }
  // Opens the window and shows each tab once, so every page has loaded.
  bool OpenWindow() {
    MergeServerView* v = ctrl->GetView();
    v->is_async_load = false;
    v->Open(TabIndex::merge_server_login);
    Frames(3);
    for (int tab = 1; tab <= MergeServerView::kTabs; ++tab) {
      v->ChangeToIndex(tab);
      Frames(2);
    }
    // The limited shop shown: its grid refills at each refresh (the other tabs' flushes wait).
    v->ChangeToIndex(TabIndex::merge_server_quick_buy);
    Frames(2);
    return v->IsOpen() && v->GetTabbar() && v->GetLimitShopGrid();
  }
  ~MergeBenchWorld() {
    if (ctrl && ctrl->GetView()) ctrl->GetView()->DeleteMe();
  }
};

MergeBenchWorld& World() {
  static MergeBenchWorld world;
  return world;
}

void BM_MergeServerRefresh(benchmark::State& state) {
  MergeBenchWorld& w = World();
  if (!w.OpenWindow()) {
    state.SkipWithError("the celebration window did not open");
    return;
  }
  int open = 0;
  for (auto _ : state) {
    w.sink->Inject(w.info);
    w.net->NetPoll();
    w.net->Dispatch();
    w.core.loop().RunFrame();
    open += w.ctrl->GetMergeServerIconOpen() ? 1 : 0;
    open += w.ctrl->GetMergeServerTehuiIconOpen().allowed ? 1 : 0;
  }
  benchmark::DoNotOptimize(open);
  state.counters["login_dot"] = w.reminds.GetRemind(RemindName::MargeServerLogin);
}
BENCHMARK(BM_MergeServerRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

