// Timers, events and a bare frame of the main loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/main_loop.h"
#include "runtime/runner.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"

namespace {

// The int payload fixes what Fire passes and what bound handlers receive.
inline constexpr EventId<int> kBenchEvent{"BENCH"};

// Runs on a manual clock starting at 0, so which timers are due depends on the simulated steps and
// not on how fast the machine is. One frame is run up front, outside any measurement.
struct Core {
  RuntimeCore core;
  Core() {
    core.time().UseManualClock(0);
    core.loop().RunFrame();
  }
  // The clock moves first, so the frame sees the new time.
  void Frame(double dt = 1.0 / 60) {
    core.time().AdvanceManual(dt);
    core.loop().RunFrame();
  }
};

void BM_TimerAddFireCancel(benchmark::State& state) {
  Core c;
  int n = 0;
  for (auto _ : state) {
    QuestHandle a = GlobalTimerQuest::AddDelayTimer([&] { ++n; }, 0);
    QuestHandle b = GlobalTimerQuest::AddDelayTimer([&] { ++n; }, 10);
    // Cancelled while still pending: its delay is 10 and the frame below advances only 1/60. The
    // zero-delay timer a is left in place for that frame, and its handle is cancelled afterwards.
    GlobalTimerQuest::CancelQuest(b);
    c.Frame();
    GlobalTimerQuest::CancelQuest(a);
  }
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_TimerAddFireCancel);

void BM_FireToHandlers(benchmark::State& state) {
  Core c;
  int sum = 0;
  // Binding happens before timing; with an argument of 100, one Fire adds 100 to sum.
  for (int i = 0; i < state.range(0); ++i) GlobalEventSystem::Bind(kBenchEvent, [&](int v) { sum += v; });
  for (auto _ : state) GlobalEventSystem::Fire(kBenchEvent, 1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FireToHandlers)->Arg(10)->Arg(100);

struct Obj : RunObj {
  long long n = 0;
  void Update(double, double) override { ++n; }
};

void BM_FrameWith1000RunObjectsAnd1000Timers(benchmark::State& state) {
  Core c;
  std::vector<std::unique_ptr<Obj>> objs;
  for (int i = 0; i < 1000; ++i) {
    // The runner is given raw pointers, so each object is allocated separately: growing the vector
    // moves the unique_ptrs but not the objects.
    objs.push_back(std::make_unique<Obj>());
    Runner::Instance->AddRunObj(objs.back().get(), i % 10);
  }
  int fired = 0;
  for (int i = 0; i < 1000; ++i) GlobalTimerQuest::AddRunQuest([&] { ++fired; }, 1000.0 + i);  // pending, not due
  for (auto _ : state) c.Frame();
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_FrameWith1000RunObjectsAnd1000Timers);

void BM_FrameWith1000EveryFrameTimers(benchmark::State& state) {
  Core c;
  int fired = 0;
  // With interval 0 the callbacks themselves are part of the frame cost, unlike the pending timers
  // above.
  for (int i = 0; i < 1000; ++i) GlobalTimerQuest::AddRunQuest([&] { ++fired; }, 0);
  for (auto _ : state) c.Frame();
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_FrameWith1000EveryFrameTimers);

}  // namespace
