// The door route search over the shipped door network, every table already cached by the
// configuration loader:
//   BM_DoorRouteLongest   scene 24 to scene 124, the longest route the search finds in the
//                         shipped tables (8 scenes, 10 tables looked at)
#include <benchmark/benchmark.h>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "core/map_data.h"
#include "runtime/main_loop.h"
#include "bench_paths.h"

namespace {

void BM_DoorRouteLongest(benchmark::State& state) {
  RuntimeCore core;
  ModuleRegistry registry(bench_paths::AssetsDir());
  RegisterConfigCoreModules(registry);
  RegisterSceneModules(registry);
  registry.Require("scripts/config/config_map");
  ConfigManager config;
  MapData data;
  if (!data.GetDoorCfg(24, 124)) {
    state.SkipWithError("no route from 24 to 124");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(data.GetDoorCfg(24, 124));
}
BENCHMARK(BM_DoorRouteLongest)->Unit(benchmark::kMicrosecond);

}  // namespace
