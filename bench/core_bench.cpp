// One frame of the world, headless: 300 scene objects with three layers each (body and weapon
// animations, a shadow) that move and re-play their animations, and 200 free particles in flight.
#include <benchmark/benchmark.h>

#include "scene_world.h"

namespace {

using bench_scene::World;

void BM_WorldFrame300Objects200Particles(benchmark::State& state) {
  World w(300);
  for (auto _ : state) w.Frame(10);
  state.counters["nodes"] = static_cast<double>(w.host.scene().getDescendantCount());
  state.counters["free_particles"] = w.particles->GetFreeParticleCount();
}
BENCHMARK(BM_WorldFrame300Objects200Particles)->Unit(benchmark::kMicrosecond);
// Two whole walks there and back, for an instruction-counting profiler (scene_bench.cpp).
BENCHMARK(BM_WorldFrame300Objects200Particles)->Iterations(480)->Unit(benchmark::kMicrosecond);

}  // namespace
