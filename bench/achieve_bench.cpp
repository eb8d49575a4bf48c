// The achievement model, headless, over tables made here and already loaded: building it from
// 300 achievement tables (nine groups, liveness tasks and prizes among them) and an event table
// of 113 rows, and one full state of 300 flags and 113 counts applied with every group recounted
// and sorted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/achieve_tables.h"
#include "config/server/server_paths.h"
#include "game/achieve/achieve_data.h"
#include "protocol/achieve_msg.h"
#include "runtime/main_loop.h"

namespace {

constexpr int kAchievements = 300;
constexpr int kEvents = 113;

struct AchieveWorld {
  bool quiet = [] {
    logging::SetConsoleLevel(LogLevel::Php);
    return true;
  }();
  RuntimeCore core;
  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> config = std::make_unique<ConfigManager>();

  AchieveWorld() {
    std::vector<AchieveGroupRow> groups;
    for (int g = 0; g < 9; ++g) groups.push_back({"组" + std::to_string(g)});
    AchieveGroups = std::make_shared<const AchieveGroupsTable>(AchieveGroupsTable{groups});
    AchieveParam = std::make_shared<const AchieveParamTable>(AchieveParamTable{kAchievements - 1});
    for (int id = 0; id < kAchievements; ++id) {
      AchieveRow r;
      r.id = id;
      r.name = "成就" + std::to_string(id);
      r.isDelete = false;
      // Every tenth a liveness row (every other one of them a prize), the rest in nine groups.
      r.showPos = id % 10 == 9 ? 2 : 0;
      r.groupId = r.showPos == 2 ? (id % 20 == 19 ? 1 : 0) : id % 9;
      r.conds = std::vector<AchieveCond>{{id % kEvents, 10 + id, {}}};
      auto t = std::make_shared<AchieveTable>();
      t->rows.push_back(std::move(r));
      std::shared_ptr<const AchieveTable> table = t;
      registry.Register(ServerModule(AchievePath(id)), [table](const ModuleSource&, std::string&) { return ModuleValue::Table<AchieveTable>(table); },
                        true);
    }
    auto events = std::make_shared<AchieveEventTable>();
    for (int e = 0; e < kEvents; ++e) events->rows.push_back({{{e, 0, {kEvents - e}}}});
    std::shared_ptr<const AchieveEventTable> ev = events;
    registry.Register(ServerModule(server_path::kAchieveEvent),
                      [ev](const ModuleSource&, std::string&) { return ModuleValue::Table<AchieveEventTable>(ev); }, true);
    // Loaded once, as the client's first build of the model would find them afterwards.
    for (int id = 0; id < kAchievements; ++id) LoadAchieveConfig(id);
    LoadAchieveEventConfig();
  }
};

AchieveWorld& World() {
  static AchieveWorld world;
  return world;
}

void BM_AchieveModelBuild(benchmark::State& state) {
  World();
  for (auto _ : state) {
    // The model builds its lists at the first read.
    AchieveData model;
    benchmark::DoNotOptimize(model.GetAchieveListData(1).data());
  }
}
BENCHMARK(BM_AchieveModelBuild)->Unit(benchmark::kMillisecond);

void BM_AchieveFullState(benchmark::State& state) {
  World();
  AchieveData model;
  SCAchieveInfo msg;
  std::vector<uint32_t> flags;
  for (int k = 0; k < kAchievements / 4; ++k) flags.push_back(static_cast<uint32_t>(k * 37) & 0xFFu);
  std::vector<MsgAchieveEventCount> counts;
  for (int e = 0; e < kEvents; ++e) counts.push_back({e, e * 3});
  msg.reward_flag_t = flags;
  msg.type_flag_t = counts;
  for (auto _ : state) {
    model.SetAchieveData(msg);
    benchmark::DoNotOptimize(model.data_number_tab.data());
  }
}
BENCHMARK(BM_AchieveFullState)->Unit(benchmark::kMicrosecond);

}  // namespace
