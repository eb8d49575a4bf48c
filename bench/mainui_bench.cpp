// The HUD icon bar's re-layout on "icon_pos" over the shipped icon rows: every icon asks the
// function-opening gate through the window manager, is shown or hidden and placed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "config/core/module_registry.h"
#include "config/tables/client_tables.h"
#include "config/tables/mainui_icon_table.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_task.h"
#include "runtime/models/task_data.h"
#include "platform/scene/node.h"
#include "runtime/main_loop.h"
#include "runtime/view/view_manager.h"
#include "bench_paths.h"

namespace {

// The runtime, the shipped client tables and the window manager the HUD parts run in.
struct HudBenchWorld {
  HudBenchWorld() { RegisterClientTables(registry); }
  // Runs before the members: the registry reads the assets folder from the environment.
  bool quiet = bench_paths::UseShippedAssetsQuietly();
  RuntimeCore core;
  ModuleRegistry registry{Settings::AssetsDir()};
  ViewManager views;
};

// A registered window that is never opened.
class Window : public BaseView {
 public:
  explicit Window(std::string name) : name_(std::move(name)) {}
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}

 private:
  std::string name_;
};

void BM_IconPosRelayout(benchmark::State& state) {
  HudBenchWorld world;
  ViewManager& views = world.views;
  std::shared_ptr<const MainuiIconConfig> cfg = GetMainuiIconConfig();
  if (!cfg) {
    state.SkipWithError("no shipped icon rows");
    return;
  }
  std::vector<std::unique_ptr<Window>> windows;
  int icons = 0;
  for (const FunIconCfg& row : cfg->FunIconCfgList) {
    icons += row.special ? 0 : 1;
    windows.push_back(std::make_unique<Window>(row.view_name));
    views.RegisterView(windows.back().get(), row.view_name);
  }
  long asked = 0;
  views.RegisterCheckFunOpen([&asked](const std::string& view, std::optional<int>, bool) {
    ++asked;
    CanShowResult r;
    r.allowed = view.size() % 3 != 0;  // some icons hide, so the places move
    return r;
  });
  auto stage = Node::create();
  MainuiMultiLayout root;
  root.CreateByParent(stage.get());
  MainUiIconbar bar(nullptr);
  bar.Init(root);
  asked = 0;
  for (auto _ : state) bar.UpdateIconPos();
  state.counters["icons"] = icons;
  state.counters["gate_asks"] = benchmark::Counter(static_cast<double>(asked) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IconPosRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A full rebuild of the task tracker over 30 unchanged tasks, as on every task change: the
// sort, the pins and filters, and every row taking its fast path (no text parse).
void BM_TaskListRebuild(benchmark::State& state) {
  HudBenchWorld world;
  TaskData tasks;
  std::vector<TaskVo> list;
  for (int id = 1; id <= 30; ++id) {
    TaskVo t;
    t.task_id = id;
    t.task_type = 1 + id % 3;
    t.task_state = id % 3;
    t.title = "任务" + std::to_string(id);
    t.target = TaskTargetVo{1, 9000 + id, "野狼", id % 5, 5, 1, 10, 20};
    list.push_back(t);
  }
  tasks.SetTaskList(list);
  auto stage = Node::create();
  MainuiMultiLayout root;
  root.CreateByParent(stage.get());
  MainuiTask panel(nullptr);
  panel.Init(root);
  for (auto _ : state) panel.HandleTaskList();
  state.counters["rows"] = static_cast<double>(panel.GetTaskList() ? panel.GetTaskList()->size() : 0);
}
BENCHMARK(BM_TaskListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
