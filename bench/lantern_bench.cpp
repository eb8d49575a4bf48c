// A lantern celebration refresh, headless, over the shipped celebration table with its window
// open at the draw tab: one SCOTCommonNewActivityView35_Info of type 0 with the six records
// through the message layer — decoded, stored, the six tab flushes merged, the three reminders
// recounted — and the next frame, which redraws the shown tab.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/log.h"
#include "config/server/act_server_table.h"
#include "config/tables/client_tables.h"
#include "config/server/server_tables.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "protocol/lantern_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/msg_codec.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "window_world.h"

namespace {

// Pushes one message through the network layer and runs a frame, over and over, against a single
// world whose window stays open between runs. Raw encodes each tab's record to bytes first,
// because the message carries the records as encoded bodies tagged with a number. The world
// connects, injects a state message, opens the window and lets it settle; the timed loop then
// repeats inject, poll, dispatch and frame in that order.
template <class Record>
RawRecord Raw(const Record& r) {
  RawRecord raw;
  netcodec::EncodeBody(r, raw.bytes);
  return raw;
}

struct LanternBenchWorld : WindowBenchWorld {
  std::unique_ptr<ProtocolPool> pool = std::make_unique<ProtocolPool>();
  // Not owned: GameNet holds the sink, so this pointer is good only while net lives.
  MessageSink* sink = nullptr;
  std::unique_ptr<GameNet> net;
  RemindManager reminds;
  RoleData role;
  std::unique_ptr<CelebrateLanternCtrl> ctrl;
  SCOTCommonNewActivityView35_Info info;

  LanternBenchWorld() {
    RegisterClientTables(registry);
    RegisterServerTables(registry);
    RegisterActServerTables(registry);
    config = std::make_unique<ConfigManager>();
    auto s = std::make_unique<MessageSink>();
    // Taken before the move below, which leaves s empty.
    sink = s.get();
    net = std::make_unique<GameNet>(std::move(s));
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    net->NetPoll();
    UseManualClock();
    core.time().SyncServerTime(1'700'000'000);
    role.SetAttr(OBJ_ATTR::ENTITY_ID, 12);
    ctrl = std::make_unique<CelebrateLanternCtrl>();
    info.nType = 0;
    info.tData = {{1, Raw(LanternLoginRecord{.nStatus = 0})},
                  {2, Raw(LanternCheapGiftRecord{.gift_list = {1, 0, 2}})},
                  {3, Raw(LanternFlashSaleRecord{.tBuyData = {{11, 0}, {12, 1}, {13, 0}, {14, 2}}, .nextTime = 600})},
                  {4, Raw(LanternRechargeRecord{.total_recharge = 300, .flag_list = {1, 0, 0}})},
                  {5, Raw(LanternTurnTableRecord{.xi_qi_zhi = 250, .surplusCount = 2, .awardString = "3|8"})},
                  {6, Raw(LanternBrocadeRecord{.tBuyData = {{1}, {0}}})}};
    SCOTCommonNewActivityView35_State state;
    state.nState = 1;
    // The state message goes through before the window is opened, by the same inject, poll and
    // dispatch path that the timed loop uses.
    sink->Inject(state);
    net->NetPoll();
    net->Dispatch();
    views.Open(ViewName::CelebrateLanternView, TabIndex::celebrate_lantern_flower);
    Frames(10);
  }
  ~LanternBenchWorld() {
    // This body runs before the members are destroyed, so the view is torn down while ctrl and the
    // managers still exist.
    if (ctrl && ctrl->GetView()) ctrl->GetView()->DeleteMe();
  }
};

LanternBenchWorld& World() {
  // Built on the first call and kept, since the library may call the benchmark function several
  // times while it settles the iteration count.
  static LanternBenchWorld world;
  return world;
}

void BM_LanternInfoAll(benchmark::State& state) {
  LanternBenchWorld& w = World();
  for (auto _ : state) {
    w.sink->Inject(w.info);
    w.net->NetPoll();
    w.net->Dispatch();
    w.Frames(1);
  }
  // Read after timing, the counters show whether the messages reached the model and the window
  // stayed open; 250 is the value sent in record 5.
  state.counters["festive_value"] = static_cast<double>(w.ctrl->data->GetXiQingZhi());
  state.counters["group_dot"] = w.reminds.GetRemindGroup(RemindGroupName::CelebrateLanternView);
  state.counters["open"] = w.ctrl->GetView()->IsOpen() ? 1 : 0;
}
BENCHMARK(BM_LanternInfoAll)->Unit(benchmark::kMicrosecond);

}  // namespace
