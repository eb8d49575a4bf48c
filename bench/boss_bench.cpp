// The boss model over the shipped boss tables:
//   BM_BossRemindNum        the boss reminder count with cross data for every cross-server boss
//                           and all 16 tabs asked through the window gate (it runs at every
//                           equipment change and boss message); allocs_per_count is the heap
//                           allocations of one count once the first has run
//   BM_CrossBossStore       one SCCrossBossInfo of 100 bosses decoded and stored
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "config/core/module_registry.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "game/boss/boss_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/msg_codec.h"
#include "runtime/view/view_manager.h"
#include "bench_paths.h"

namespace {
// Constant-initialised, so the count is ready before any static constructor in the program
// allocates.
std::atomic<long long> g_allocs{0};
}  // namespace

// Replaces the global operator new for the whole program, so library and standard container
// allocations are counted too; the default array form forwards here as well. Relaxed order is
// enough because only the total matters.
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would read as out of memory, so a request for 0 bytes asks
  // for 1.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both the plain and the sized delete
// must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Stops at the first table that does not load and returns false. The caller has to check this
// before it reads CrossBossConfig.
bool LoadBossTables(ModuleRegistry& registry) {
  RegisterServerTables(registry);
  for (std::string_view m :
       {server_path::kWildBossConfig, server_path::kPersonBossConfig, server_path::kShanhaiBossConfig,
        server_path::kQunXiongBossConfig, server_path::kHistoryBossConfig, server_path::kTeleportSceneConfig,
        server_path::kNewWorldBossCfg, server_path::kGodBeastBossConfig, server_path::kXunBaoBossConfig,
        server_path::kCrossBossConfig, server_path::kZhuanShengBossConfig})
    if (!registry.Require(ServerModule(m)).is_loaded_mark()) return false;
  return true;
}

void BM_BossRemindNum(benchmark::State& state) {
  RuntimeCore core;
  ModuleRegistry registry(bench_paths::AssetsDir());
  if (!LoadBossTables(registry)) {
    state.SkipWithError("the boss tables did not load");
    return;
  }
  ViewManager views;
  // The check ignores its arguments and returns a default CanShowResult, so each tab asked about
  // gets the same answer.
  views.RegisterCheckFunOpen([](const std::string&, std::optional<int>, bool) { return CanShowResult{}; });
  RoleData role;
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  BossData data;
  std::vector<MsgCrossBossState> records;
  for (const CrossBossRow& r : CrossBossConfig->BossList) {
    MsgCrossBossState s;
    s.bossId = r.bossId;
    s.fightNum = 1;
    records.push_back(s);
  }
  data.SetCrossBossInfo(records);
  benchmark::DoNotOptimize(data.GetRemindNum());
  // The two loads bracket exactly one count, taken ahead of the timed loop so that the loop's own
  // allocations stay out of the figure.
  const long long before = g_allocs.load();
  benchmark::DoNotOptimize(data.GetRemindNum());
  state.counters["allocs_per_count"] = double(g_allocs.load() - before);
  for (auto _ : state) benchmark::DoNotOptimize(data.GetRemindNum());
}
BENCHMARK(BM_BossRemindNum)->Unit(benchmark::kMicrosecond);

void BM_CrossBossStore(benchmark::State& state) {
  RuntimeCore core;
  SCCrossBossInfo msg;
  msg.crossBossType = 2;
  for (int i = 0; i < 100; ++i) {
    MsgCrossBossState s;
    s.bossId = 1000 + i;
    // The fields vary with i: boss 1003 (i = 3) gets refreshTime 15000, fightNum 0 and isRemind 1.
    s.refreshTime = 5000.0 * i;
    s.fightNum = i % 3;
    s.isRemind = i % 2;
    msg.bossList.push_back(s);
  }
  std::string body;
  // Encoded once up front, so the loop times decoding and storing but not encoding.
  netcodec::EncodeBody(msg, body);
  BossData data;
  std::string reason;
  SCCrossBossInfo in;
  for (auto _ : state) {
    if (!netcodec::DecodeBody(body, in, reason)) state.SkipWithError(reason.c_str());
    data.SetCrossBossInfo(in.bossList);
  }
}
BENCHMARK(BM_CrossBossStore)->Unit(benchmark::kMicrosecond);

}  // namespace
