// A charge ranking carnival refresh, headless, over the shipped carnival table with its window
// closed: one SCCrossRanKingInfo of every sub-activity through the message layer (twenty ranked
// players, five milestone tags, ten liveness tasks) — decoded, every record stored, the six
// reminders recounted and the nine tabs' flushes queued for the closed window.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/log.h"
#include "window_world.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/cross_gold_rank_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

struct CarnivalBenchWorld : WindowBenchWorld {
  std::unique_ptr<ProtocolPool> pool = std::make_unique<ProtocolPool>();
  MessageSink* sink = nullptr;
  std::unique_ptr<GameNet> net;
  RemindManager reminds;
  RoleData role;
  std::unique_ptr<CrossRanKingCtrl> ctrl;
  SCCrossRanKingInfo info;

  CarnivalBenchWorld() {
    RegisterClientTables(registry);
    RegisterServerTables(registry);
    registry.Require(ServerModule(server_path::kCrossGoldRankActConfig));
    config = std::make_unique<ConfigManager>();
    auto s = std::make_unique<MessageSink>();
    sink = s.get();
    net = std::make_unique<GameNet>(std::move(s));
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    net->NetPoll();
    core.time().SyncServerTime(1'700'000'000);
    role.SetAttr(OBJ_ATTR::ENTITY_ID, 12);
    ctrl = std::make_unique<CrossRanKingCtrl>();
    info.nType = 0;
    info.nOpenDay = 2;
    info.cur_get_day = 1;
    info.cur_charge_day = 2;
    info.data_recharge = {40000, {1, 0, 0}};
    for (int i = 0; i < 20; ++i)
      info.consume_rank_list.rankAry.push_back({i + 1, "玩家" + std::to_string(i + 1), 400000 - i * 15000, i % 2, i % 3 + 1});
    info.consume_rank_list.myRankVal = 310000;
    info.christmas_list = CrossRanKingChristmas{23, {1, 1, 0, 0, 0}, 4, 1};
    info.limit_shop_list = {{1, 1}, {2, 0}, {3, 2}};
    info.discounts_count_list = {{1, 1}, {2, 0}};
    std::vector<CrossRanKingLivenessTask> tasks;
    for (int i = 0; i < 10; ++i) tasks.push_back({i + 1, 30 * i, i % 3 == 0 ? 1 : 0});
    info.data_liveness = std::move(tasks);
  }
  ~CarnivalBenchWorld() {
    if (ctrl && ctrl->GetView()) ctrl->GetView()->DeleteMe();
  }
};

CarnivalBenchWorld& World() {
  static CarnivalBenchWorld world;
  return world;
}

void BM_CrossRanKingInfoAll(benchmark::State& state) {
  CarnivalBenchWorld& w = World();
  for (auto _ : state) {
    w.sink->Inject(w.info);
    w.net->NetPoll();
    w.net->Dispatch();
  }
  benchmark::DoNotOptimize(w.ctrl->data->GetMyConsumeRankName());
  // What the last message left: the ranked players kept, the continuous day's dot.
  state.counters["ranked"] = static_cast<double>(w.ctrl->data->GetConsumeRankList().rankAry.size());
  state.counters["continue_dot"] = w.reminds.GetRemind(RemindName::CrossRanKingContinueCharge);
}
BENCHMARK(BM_CrossRanKingInfoAll)->Unit(benchmark::kMicrosecond);

}  // namespace
