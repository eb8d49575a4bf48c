// Message layer: decode + dispatch of received frames, and encode + send of requests, through
// GameNet over a MessageSink (no socket, so the figures are the layer's own cost).
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "protocol/fuben_msg.h"
#include "protocol/login_msg.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"

namespace {

// A typical small server message: ten fields of the common kinds.
struct SCBenchTen {
  static constexpr uint16_t kMsgType = 950;
  static constexpr std::string_view kMsgName = "SCBenchTen";
  int32_t a = 0, b = 0, c = 0;
  int64_t d = 0, e = 0;
  uint8_t f = 0;
  bool g = false;
  double h = 0;
  std::string i, j;
  FIELDS(a, b, c, d, e, f, g, h, i, j)
};

// The transport is created as a raw pointer, then handed to a unique_ptr that net takes over, so
// sink is a non-owning alias kept for injecting and clearing bytes. It must stay declared before
// net: members initialize in declaration order, and net's initializer reads it.
struct Rig {
  ProtocolPool pool;
  MessageSink* sink;
  GameNet net;
  Rig() : sink(new MessageSink()), net(std::unique_ptr<NetTransport>(sink)) {
    logging::SetConsoleLevel(LogLevel::Php);
    net.SetGameServerInfo("127.0.0.1", 1);
    net.AsyncConnectGameServer(5);
    // Polled once here so that connection handling stays out of the timed loops.
    net.NetPoll();
  }
};

// Encodes msg once, before timing, and repeats the frame 1000 times in one buffer. Each iteration
// then pays for injecting, polling and dispatching that buffer, but not for encoding.
template <class T>
void DecodeDispatch(benchmark::State& state, const T& msg) {
  Rig rig;
  int64_t handled = 0;
  rig.net.RegisterMsgOperate<T>(rig.pool.Register<T>(), [&](const T&) { ++handled; });
  constexpr int kBatch = 1000;
  std::string frame, batch;
  ProtocolPool::EncodeFrame(msg, frame);
  for (int i = 0; i < kBatch; ++i) batch += frame;
  for (auto _ : state) {
    rig.sink->InjectBytes(batch);
    rig.net.NetPoll();
    rig.net.Dispatch();
  }
  // Each injected frame must reach the handler exactly once: 50 iterations need 50,000 calls. Any
  // other count turns the run into an error instead of a misleadingly fast figure.
  if (handled != int64_t(state.iterations()) * kBatch) state.SkipWithError("messages lost");
  // Rates are per message, while the reported time per iteration covers the whole batch of 1000.
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.SetBytesProcessed(state.iterations() * int64_t(batch.size()));
}

void BM_DecodeDispatchTenFields(benchmark::State& state) {
  // Values follow the declaration order a to j; 1LL << 40 lands in d, which is 64 bits wide.
  SCBenchTen m{1, -2, 300, 1LL << 40, -5, 7, true, 3.5, "张三", "hello"};
  DecodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatchTenFields);

void BM_DecodeDispatchRoleList200(benchmark::State& state) {
  SCRoleListAck m;
  // For i = 4 the row is 900004, "角色4", 1, 0, 54.
  for (int i = 0; i < 200; ++i) m.role_list.push_back({900000 + i, "角色" + std::to_string(i), i % 3, i % 2, 50 + i});
  m.role_count = 200;
  DecodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatchRoleList200);

// A side panel's record with 20 params of mixed kinds (numbers, fractions, texts).
void BM_DecodeDispatchCommonLeftView20Params(benchmark::State& state) {
  SCCommonLeftViewInfo m;
  // The record has to be emplaced before the arrow accesses below.
  m.info.emplace();
  m.info->viewType = 21;
  m.info->openState = 2;
  // The kind cycles with i % 3: 0 gives the integer 0, 1 gives 1.5, 2 gives a text, 3 gives -3000.
  for (int i = 0; i < 20; ++i)
    m.info->params.push_back(i % 3 == 0 ? LooseValue(int64_t{-i * 1000}) : i % 3 == 1 ? LooseValue(i + 0.5)
                                                                                      : LooseValue("文本" + std::to_string(i)));
  m.info->otherParam = {LooseValue(int64_t{3}), LooseValue(int64_t{1})};
  m.info->remainTime = 600;
  DecodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatchCommonLeftView20Params);

// A dungeon start with 30 free-form extra keys.
void BM_DecodeDispatchEnterFuben30Keys(benchmark::State& state) {
  SCEnterFubenInit m;
  m.fuben_id = 40;
  m.fuben_name = "挑战副本";
  m.fuben_left_time = 600;
  // Odd i stores an integer and even i a text, 15 of each under distinct keys.
  for (int i = 0; i < 30; ++i)
    m.fuben_info["key_" + std::to_string(i)] = i % 2 ? LooseValue(int64_t{i}) : LooseValue("值" + std::to_string(i));
  DecodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatchEnterFuben30Keys);

void BM_EncodeAndSend(benchmark::State& state) {
  Rig rig;
  int64_t n = 0;
  for (auto _ : state) {
    // The fields are refilled on every pass, so the measured time includes those assignments as
    // well as encoding and sending.
    auto& req = rig.pool.GetProtocol<CSLoginReq>();
    req.account = "dev_player";
    req.password = "20afc63422f93c1d3adf1ba1802f9049";
    req.server_span_id = 3;
    req.server_id = 3;
    req.line_id = 1;
    benchmark::DoNotOptimize(req.EncodeAndSend());
    // Empties the sink after every 4096 sends, which bounds what it accumulates while spreading
    // the cost of clearing thinly over the timed loop.
    if (++n % 4096 == 0) rig.sink->ClearSent();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeAndSend);

}  // namespace
