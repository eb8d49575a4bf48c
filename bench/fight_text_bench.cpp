// An area fight on a headless stage: 200 floating combat texts started in one frame and run to
// their end (rises and arcs mixed), with 10 skill-cell cooldown sweeps ticking meanwhile. One
// iteration is one whole fight; the peak frame (the one that starts the 200 texts) is measured
// on its own as well.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/log.h"
#include "core/render_unit.h"
#include "game/fight/fight_text.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_item.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/models/move_cache.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTexts = 200;
constexpr int kCells = 10;

// A stage whose time and frames are driven by hand. The cells hold a pointer to root, so they are
// declared after it and destroyed before it.
struct FightWorld {
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  RenderUnit stage;
  NodeCleaner cleaner;
  MainuiMultiLayout root;
  std::vector<std::unique_ptr<MainuiSkillItem>> cells;
  int hook = 0;

  FightWorld() {
    logging::SetConsoleLevel(LogLevel::Php);
    core.time().UseManualClock();
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    stage.InitAsMainStage();
    // RunFrame reaches the platform through this hook. It captures this, so the destructor removes
    // it before any member goes.
    hook = core.loop().AddStageHook(FrameStage::Actions, "platform", [this](double dt) { host.Step(dt); });
    root.CreateByParent(host.scene().GetRenderGroup(GRQ_UI));
    for (int i = 1; i <= kCells; ++i) cells.push_back(std::make_unique<MainuiSkillItem>(&root, i));
  }
  ~FightWorld() { core.loop().RemoveStageHook(hook); }
  // The clock moves first, so the frame sees the new time; the loops that wait for LiveCount to
  // reach zero rely on that advance.
  void Frame() {
    core.time().AdvanceManual(kFrame);
    core.loop().RunFrame();
  }
  void StartCooldowns() {
    for (auto& c : cells) {
      c->SetCDTime(0);
      c->SetCDTime(Status::NowTime + 30);
    }
  }
  void StartTexts() {
    for (int i = 0; i < kTexts; ++i) {
      // Of each four texts one is BAOJI, one LIFERECOVER and two NORMAL. LIFERECOVER gets +120,
      // the others a growing loss: i = 2 gives -(1000 + 74) = -1074.
      const int kind = i % 4 == 0 ? ATK_TYPE::BAOJI : (i % 4 == 1 ? ATK_TYPE::LIFERECOVER : ATK_TYPE::NORMAL);
      FightTextMgr::OnChangeHp(100 + i * 3, 200 + (i % 20) * 5, i % 4 == 1 ? 120 : -(1000 + i * 37), kind, i % 7 == 0,
                               0, 0);
    }
  }
};

// Timed are the 200 starts and the first frame after them; the texts then run out with the timer
// paused, so each iteration begins with none alive.
void BM_AreaFightPeakFrame(benchmark::State& state) {
  FightWorld w;
  w.StartCooldowns();
  for (auto _ : state) {
    w.StartTexts();
    w.Frame();
    state.PauseTiming();
    while (FightText::LiveCount() > 0) w.Frame();
    w.Frame();
    state.ResumeTiming();
  }
  state.counters["texts"] = kTexts;
}
BENCHMARK(BM_AreaFightPeakFrame)->Unit(benchmark::kMillisecond);

void BM_AreaFightWhole(benchmark::State& state) {
  FightWorld w;
  w.StartCooldowns();
  int frames = 0;
  for (auto _ : state) {
    w.StartTexts();
    // Reset per fight, so the counter reports the last iteration alone. The closing frame after
    // the loop is timed but not counted.
    frames = 0;
    while (FightText::LiveCount() > 0) {
      w.Frame();
      ++frames;
    }
    w.Frame();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_AreaFightWhole)->Unit(benchmark::kMillisecond);

}  // namespace
