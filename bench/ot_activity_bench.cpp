// The operation framework, headless, over the shipped page configuration and server tables with
// bench kinds in every kind's place: one Info of view 29 with selector 0 and its seventeen
// entries through the message layer (the frame decoded, each entry decoded into its kind's type,
// built, stored, its dot recounted, the host window flushed), the red-dot counts of 70
// registered names, and one red-dot change with the eight host windows loaded (each window's
// tab dots and visibility redrawn; view 29 has seventeen tabs); and a gold change with ten of
// the seventy names following the gold: their recount and the group sums, on the next frame.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/fields.h"
#include "base/log.h"
#include "bench_paths.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/event_types.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

struct BenchEntry {
  int32_t value = 0;
  std::vector<int32_t> taken;
  std::vector<std::string> records;
  std::optional<int32_t> nGear;
  FIELDS(value, taken, records)
};
struct BenchRow {
  int32_t index = 0;
  int32_t targetVal = 0;
  FIELDS(index, targetVal)
};
using BenchConfig = std::vector<BenchRow>;
struct BenchFields {
  int32_t claimable = 0;
};

std::optional<BenchFields> BuildBench(const OtBuildArgs&, const BenchEntry* e, const BenchConfig* c) {
  BenchFields f;
  if (!e || !c) return f;
  for (const BenchRow& r : *c)
    if (r.targetVal <= e->value) ++f.claimable;
  return f;
}

constexpr int kGoldNames = 10;
int64_t g_counted = 0;  // the bench counters' calls

struct OtBenchWorld {
  bool quiet = [] {
    logging::SetConsoleLevel(LogLevel::Php);
    return true;
  }();
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  ModuleRegistry registry{bench_paths::AssetsDir()};
  std::unique_ptr<ConfigManager> config;
  std::unique_ptr<ProtocolPool> pool = std::make_unique<ProtocolPool>();
  MessageSink* sink = nullptr;
  std::unique_ptr<GameNet> net;
  ViewManager views;
  RemindManager reminds;
  RoleData role;
  OtPageKinds kinds;
  std::unique_ptr<CommonOTActivityCtrl> ctrl;
  SCOTCommonNewActivityView29_Info info;
  std::vector<std::string> names;

  OtBenchWorld() {
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    RegisterUiLayoutModules(registry);
    RegisterClientTables(registry);
    RegisterServerTables(registry);
    registry.Require(ServerModule(server_path::kBackstageAct1Config));
    registry.Require(ServerModule(server_path::kBackstageAct4Config));
    config = std::make_unique<ConfigManager>();
    auto s = std::make_unique<MessageSink>();
    sink = s.get();
    net = std::make_unique<GameNet>(std::move(s));
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    net->NetPoll();
    // The shipped configuration, with six more sub-activities on view 35: 70 in all.
    CommonOTActivityCfgTable raw =
        *config->GetConfigAs<CommonOTActivityCfgTable>(std::string(table_path::kCommonOTActivityCfg));
    // Kinds that follow the gold, chosen so that ten of the seventy names list it.
    std::map<int32_t, int> names_of_kind;
    for (const auto& [view, cfg] : raw.OT_View_cfg)
      for (const OtTabRowCfg& row : cfg.ui_cfg)
        if (row.actType) ++names_of_kind[row.viewID];
    names_of_kind[1] += 6;  // the extra rows below
    std::set<int32_t> gold_kinds;
    int gold_names = 0;
    for (const auto& [kind, n] : names_of_kind)
      if (gold_names + n <= kGoldNames) {
        gold_kinds.insert(kind);
        gold_names += n;
      }
    RegisterOtKindNames(kinds);
    for (int id : kinds.Ids()) {
      RegisterOtKindTypes<BenchEntry, BenchConfig, BenchFields>(kinds, id, "bench", {.build = &BuildBench});
      RegisterOtCounter(
          kinds, id, "bench",
          [](const OtActivityInfo& r, const std::string&) -> std::optional<int> {
            ++g_counted;
            const BenchFields* f = r.Fields<BenchFields>();
            return f ? std::optional<int>(f->claimable) : std::nullopt;
          },
          gold_kinds.count(id) ? kOtRecountOnGold : 0u);
    }
    kinds.MarkComplete();
    ctrl = std::make_unique<CommonOTActivityCtrl>();
    OtViewCfgRow& v35 = raw.OT_View_cfg.at("CommonNewActivityView35");
    auto shipped35 = FindOtHostView("CommonNewActivityView35")->table();
    nlohmann::json table35 = nlohmann::json::object();
    for (const auto& [key, number] : shipped35->type_keys()) table35[key] = number;
    for (const std::string& key : shipped35->ListKeys()) table35[key] = nlohmann::json::parse(*shipped35->ListText(key));
    for (int k = 7; k <= 12; ++k) {
      const std::string key = "Extra" + std::to_string(k) + "Type";
      table35[key] = k;
      OtTabRowCfg row;
      row.viewID = 1;
      row.actType = key;
      row.ui_cfg = "ot_activity_ui_cfg";
      v35.ui_cfg.push_back(row);
      v35.TabGrop.push_back(key);
      v35.SubActOpenDay->insert(v35.SubActOpenDay->end(), {1, 3});
    }
    std::string error;
    std::shared_ptr<const ActServerTable> wider35 = ActServerTable::FromJson("ServerRevelryConfig", table35, error);
    std::vector<std::string> errors;
    auto cfg = OtPageConfig::Resolve(
        raw, kinds,
        [wider35](const OtHostView& h) { return std::string(h.view_name) == "CommonNewActivityView35" ? wider35 : h.table(); },
        errors);
    if (!cfg) {
      for (const std::string& e : errors) ErrorLog(e);
      std::abort();
    }
    ctrl->data->SetPageConfig(cfg);
    info.nType = 0;
    info.nGear = 1;
    info.nOpenDay = 1;
    for (int32_t act = 1; act <= 17; ++act) {
      BenchEntry e;
      e.value = act * 10;
      e.taken = {1, 2};
      e.records = {"路人|1001|1002", "战神|1003"};
      netcodec::EncodeBody(e, info.tData[act].bytes);
    }
    // Every sub-activity of the shipped configuration has a record and a dot.
    for (const OtViewCfg& view : cfg->views())
      for (const OtTabRow& row : view.ui_cfg)
        if (row.actType) {
          ctrl->data->SetActivityInfo(view.host->view_name, *row.actType, {});
          names.push_back(CommonOTActivityData::RemindName(view.host->view_name, row.viewID, *row.actType));
          if (row.kind && (row.kind->recount_on & kOtRecountOnGold)) ++gold_listed;
        }
  }
  int gold_listed = 0;

  // Opens every host window and steps frames until each has loaded its strip; false when one
  // does not.
  bool OpenWindows() {
    for (const auto& v : ctrl->GetViewList()) {
      v->is_async_load = false;
      v->Open();
    }
    for (int i = 0; i < 10; ++i) {
      core.loop().RunFrame();
      host.Step(1.0 / 60);
    }
    for (const auto& v : ctrl->GetViewList())
      if (!v->GetTabbar()) return false;
    return true;
  }
  ~OtBenchWorld() {
    for (const auto& v : ctrl->GetViewList()) v->DeleteMe();
  }
};

OtBenchWorld& World() {
  static OtBenchWorld world;
  return world;
}

void BM_OtInfoOfView29(benchmark::State& state) {
  OtBenchWorld& w = World();
  for (auto _ : state) {
    w.sink->Inject(w.info);
    w.net->NetPoll();
    w.net->Dispatch();
  }
  // The Info reached the model: its last entry stored, decoded into the bench type.
  auto last = w.ctrl->data->GetActivityInfoByActType("CommonNewActivityView29", 17);
  state.counters["stored"] = last && last->Entry<BenchEntry>() ? 1 : 0;
}
BENCHMARK(BM_OtInfoOfView29)->Unit(benchmark::kMicrosecond);

void BM_OtRemindCounts(benchmark::State& state) {
  OtBenchWorld& w = World();
  int sum = 0;
  for (auto _ : state)
    for (const std::string& name : w.names) sum += w.ctrl->data->GetRemindNum(name);
  benchmark::DoNotOptimize(sum);
  state.counters["names"] = static_cast<double>(w.names.size());
}
BENCHMARK(BM_OtRemindCounts)->Unit(benchmark::kMicrosecond);

// A gold change: the ten names that list the gold recounted on the next frame, with their
// groups' sums and the change events.
void BM_OtGoldChangeRecount(benchmark::State& state) {
  OtBenchWorld& w = World();
  int64_t gold = 0;
  const int64_t counted = g_counted;
  for (auto _ : state) {
    w.role.SetAttr(OBJ_ATTR::ACTOR_GOLD, ++gold);
    w.core.loop().RunFrame();
  }
  state.counters["names"] = static_cast<double>(w.names.size());
  state.counters["gold_names"] = static_cast<double>(w.gold_listed);
  // Counter calls per change: of the ten names recounted, those whose tab is inside its day
  // window (the others count 0 without their counter).
  state.counters["counter_calls"] =
      static_cast<double>(g_counted - counted) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_OtGoldChangeRecount)->Unit(benchmark::kMicrosecond);

void BM_OtRemindChangeEightWindows(benchmark::State& state) {
  OtBenchWorld& w = World();
  if (!w.OpenWindows()) {
    state.SkipWithError("a host window did not load its strip");
    return;
  }
  for (auto _ : state) GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("bench"), 1);
  size_t tabs = 0;
  for (const OtViewCfg& view : w.ctrl->data->page_config()->views()) tabs += view.ui_cfg.size();
  state.counters["tabs"] = static_cast<double>(tabs);
}
BENCHMARK(BM_OtRemindChangeEightWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
