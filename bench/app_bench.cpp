// Boot through the module controller's construction (settings, device store, message layer,
// start-up tables and texts, configuration loader, every manager and controller, the login's
// first step) and the teardown, with the shipped data.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/client_app.h"
#include "base/log.h"
#include "bench_paths.h"

namespace {

long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void BM_BootAndTeardown(benchmark::State& state) {
  setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 0);
  setenv("CLIENT_DATA_DIR", "/tmp/client-bench-data", 0);
  logging::SetConsoleLevel(LogLevel::Php);
  ClientOptions options;
  long peak = 0;
  for (auto _ : state) {
    ClientApp app(options);
    logging::SetConsoleLevel(LogLevel::Php);
    peak = std::max(peak, ResidentKb());
  }
  state.counters["resident_MB"] = peak / 1024.0;
}
BENCHMARK(BM_BootAndTeardown)->Unit(benchmark::kMillisecond);

}  // namespace
