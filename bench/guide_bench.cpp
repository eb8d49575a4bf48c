// The function-opening gate over a HUD relayout's worth of checks: 100 view names, half of them
// with a tab, against an opening table of 1,000 rows, with every feature model of the booted
// client registered in the gate's per-window table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/client_app.h"
#include "base/log.h"
#include "base/text.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/models/role_data.h"
#include "bench_paths.h"

namespace {

// 1,000 rows over 250 windows: per window a whole-window row and three tab rows of real tabs.
// The first windows are those of the per-window table, so their predicates are asked too.
std::shared_ptr<const FunOpenTable> ThousandRows(const std::vector<std::string>& views) {
  static const char* kTabs[] = {"equipment_qianghua", "boss_personal", "role_feisheng", "mounts_qianghua_view",
                                "mounts_decompose_view", "ghost_equipment_blood"};
  auto t = std::make_shared<FunOpenTable>();
  for (size_t i = 0; i < 250; ++i) {
    const std::string view = i < views.size() ? views[i] : Str("BenchView", i);
    FunOpenRow whole;
    whole.view_name = view;
    whole.ui_type = 1;
    whole.trigger_param = static_cast<int32_t>(i % 3 == 0 ? 1050 : 30);
    whole.open_day.emplace(2);
    t->funopen_list.emplace(view, whole);
    for (int k = 0; k < 3; ++k) {
      FunOpenRow tab;
      tab.view_name = view;
      tab.ui_type = 2;
      tab.index = kTabs[(i + k) % 6];
      tab.trigger_param = 40 + k;
      tab.open_week = std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6};
      t->funopen_list.emplace(Str(view, "_tab", k), tab);
    }
  }
  return t;
}

void BM_GateHudRelayout(benchmark::State& state) {
  setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 0);
  setenv("CLIENT_DATA_DIR", "/tmp/client-bench-data", 0);
  logging::SetConsoleLevel(LogLevel::Php);
  ClientApp app{ClientOptions{}};
  logging::SetConsoleLevel(LogLevel::Php);

  std::vector<std::string> views;
  for (const auto& [view, tabs] : fun_open_checks::Listed())
    if (views.empty() || views.back() != view) views.push_back(view);
  if (views.size() < 100) {
    state.SkipWithError("the per-window table is not registered");
    return;
  }
  const std::string path = std::string(table_path::kAutoFolder) + std::string(table_path::kFunOpen);
  ConfigManager::Instance->ClearConfigByLoad(path);
  std::shared_ptr<const FunOpenTable> rows = ThousandRows(views);
  ModuleRegistry::Instance->Register(path, [rows](const ModuleSource&, std::string&) { return ModuleValue::Table(rows); });
  FunOpen gate;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);

  std::vector<std::pair<std::string, std::optional<int>>> checks;
  const int tab = *TabIndex::Find("equipment_qianghua");
  for (size_t i = 0; i < 100; ++i) checks.emplace_back(views[i], i % 2 ? std::optional<int>(tab) : std::nullopt);
  int allowed = 0;
  for (auto _ : state) {
    for (const auto& [view, t] : checks) allowed += gate.CheckFunOpen(view, t, false).allowed;
    benchmark::DoNotOptimize(allowed);
  }
  state.counters["checks"] = static_cast<double>(checks.size());
}
BENCHMARK(BM_GateHudRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace
