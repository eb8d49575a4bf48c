// Scene cost as the world fills up, headless. Each scene object has three layers (body and
// weapon animations, a shadow) and walks to and fro along its row; 200 free particles fly.
//   BM_SceneFrame/N            N objects, 10 % of them re-playing their body animation a frame
//   BM_SceneFrameAllReplay/N   every object re-plays each frame
//   BM_SceneTeardown/N         destroying N objects at once
//   BM_TouchDispatch/N         a began + ended tap on a UI tree of N nodes, 1 in 10 listening
//   BM_SceneCrowd/N            N objects spread evenly over a big map, 300 of them on the
//                              screen and walking to and fro; the rest stand off it (N = 300:
//                              the same screen without the rest)
// Objects stand on a 20-wide grid that runs far past the screen, as on a big map. The
// allocs_per_frame counter shows what a frame allocates (0 once the world is steady).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "scene_world.h"

namespace {
std::atomic<long long> g_allocs{0};
// Out of line, so the compiler does not pair a malloc it sees with a delete it sees.
[[gnu::noinline]] void* CountedAlloc(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void CountedFree(void* p) { std::free(p); }
}  // namespace

// Every form, so no allocation reaches the sanitizer's allocator and comes back to ours (the
// standard library's temporary buffers use the nothrow form).
void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }

namespace {

using bench_scene::World;

void RunFrames(benchmark::State& state, int replay_every) {
  World w(static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) w.Frame(replay_every);  // reach the steady state
  long long allocs = g_allocs.load();
  long long frames = 0;
  for (auto _ : state) {
    w.Frame(replay_every);
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? double(g_allocs.load() - allocs) / double(frames) : 0;
  state.counters["nodes"] = static_cast<double>(w.host.scene().getDescendantCount());
  state.counters["draw_commands"] = static_cast<double>(w.host.director().Visit().size());
}

void BM_SceneFrame(benchmark::State& state) { RunFrames(state, 10); }

// The crowd stands on a square lattice as dense as 300 objects to a screen (N = 300 fills just
// the screen); the camera looks at its middle, where four screen-sized cells of the object
// layer meet, so the view is in as many cells as it can be.
void BM_SceneCrowd(benchmark::State& state) {
  const Size screen(1136, 640);
  const Vec2 spacing(screen.width / 20, screen.height / 15);
  const int n = static_cast<int>(state.range(0));
  const int columns = static_cast<int>(std::lround(20 * std::sqrt(n / 300.0)));
  const int rows = (n + columns - 1) / columns;
  World w(n, columns, spacing);
  Camera& camera = w.host.scene().GetCamera();
  camera.SetViewCenter(static_cast<float>(columns) / 2 * spacing.x, static_cast<float>(rows) / 2 * spacing.y);
  w.host.scene().ApplyCamera();
  const Vec2 low = camera.ScreenToWorld({0, 0});
  const Rect view(low.x, low.y, screen.width, screen.height);
  for (size_t i = 0; i < w.objs.size(); ++i)
    if (view.containsPoint(w.objs[i]->GetPos())) w.movers.push_back(i);
  for (int i = 0; i < 10; ++i) w.Frame(10);
  long long allocs = g_allocs.load();
  long long frames = 0;
  for (auto _ : state) {
    w.Frame(10);
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? double(g_allocs.load() - allocs) / double(frames) : 0;
  state.counters["on_screen"] = static_cast<double>(w.movers.size());
  state.counters["updated_nodes"] = static_cast<double>(w.host.director().UpdatedNodeCount());
  state.counters["draw_commands"] = static_cast<double>(w.host.director().Visit().size());
}
BENCHMARK(BM_SceneCrowd)->Arg(300)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
// A fixed number of frames, two whole walks there and back: the run an instruction-counting
// profiler compares between builds (a timed run stops after however many frames fit its time,
// and a frame's cost depends on where the walk stands).
BENCHMARK(BM_SceneFrame)->Arg(300)->Iterations(480)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameAllReplay(benchmark::State& state) { RunFrames(state, 1); }
BENCHMARK(BM_SceneFrameAllReplay)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrameAllReplay)->Arg(3000)->Iterations(240)->Unit(benchmark::kMicrosecond);

void BM_SceneTeardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<World>(static_cast<int>(state.range(0)));
    w->Frame(10);
    state.ResumeTiming();
    w->objs.clear();
    w->host.Step(1.0 / 60);  // the deferred part of the removal
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SceneTeardown)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A HUD-like tree: panels of rows of widgets; every tenth node is a button with a listener.
void BM_TouchDispatch(benchmark::State& state) {
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  const int total = static_cast<int>(state.range(0));
  Node* ui = host.scene().GetRenderGroup(GRQ_UI_UP);
  EventDispatcher& events = host.director().GetEventDispatcher();
  int made = 0, hits = 0;
  while (made < total) {
    Node* panel = ui->addChild(Node::create());
    panel->setContentSize(Size(1136, 640));
    ++made;
    for (int i = 0; i < 99 && made < total; ++i, ++made) {
      Node* n = panel->addChild(Node::create(), i % 3);
      n->setContentSize(Size(40, 40));
      n->setPosition(static_cast<float>((i % 25) * 45), static_cast<float>((i / 25) * 45 + (made / 100) % 10));
      if (i % 10 == 0) {
        EventListenerTouchOneByOne l;
        l.onTouchBegan = [n, &hits](Touch& t, TouchEvent&) {
          bool hit = n->hitTest(t.getLocation());
          hits += hit;
          return hit;
        };
        l.onTouchEnded = [](Touch&, TouchEvent&) {};
        l.swallowTouches = true;
        events.addTouchListener(std::move(l), n);
      }
    }
  }
  host.Step(1.0 / 60);
  for (auto _ : state) {
    events.DispatchTouch(TouchPhase::Began, 1, Vec2(1100, 600));  // nothing there: every listener is asked
    events.DispatchTouch(TouchPhase::Ended, 1, Vec2(1100, 600));
  }
  state.counters["nodes"] = static_cast<double>(ui->getDescendantCount());
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_TouchDispatch)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
