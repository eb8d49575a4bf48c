// The common side panel's 0.01 s cooldown step: outside the practice dungeon (a type test and
// out), and inside it with 300 scene objects (100 monsters) while auto-battle waits for the
// cooldown, the step's worst steady case: the first monster looked up, the clock read, the sweep
// set.
#include <benchmark/benchmark.h>

#include <memory>

#include "config/server/fuben_cfg_tables.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/scene/main_role.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {

struct PanelWorld {
  RuntimeCore core;
  ViewManager views;
  Scene scene;
  std::unique_ptr<CommonLeftView> panel;

  explicit PanelWorld(int view_type) {
    logging::SetConsoleLevel(LogLevel::Php);
    CommonLeftViewConfigTable t;
    std::map<std::string, int32_t> names;
    for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
    t.ViewType = KeyedRows<std::string, int32_t>(names);
    CommonLeftViewConfig = std::make_shared<const CommonLeftViewConfigTable>(std::move(t));
    TryPracticeFubenConfig = std::make_shared<const TryPracticeFubenTable>(TryPracticeFubenTable{{}, 0, 0, 15, {60, {}}});
    MainRoleVo r;
    r.obj_id = r.role_id = 1;
    scene.AddObj(std::make_unique<MainRole>(r));
    for (int i = 0; i < 300; ++i) {
      SceneObjVo v;
      v.obj_id = 1000 + i;
      v.monster_id = 1001;
      scene.AddObj(std::make_unique<SceneObj>(i % 3 == 0 ? SceneObjType::Monster : SceneObjType::Role, v));
    }
    GuajiCache::guaji_type = GuajiType::Auto;
    panel = std::make_unique<CommonLeftView>();
    auto record = std::make_shared<CommonLeftViewData>();
    record->viewType = view_type;
    // Bought, the cooldown running far into the future, the skill on sale.
    record->skillParam = {1, int64_t{4000000000}, 1};
    panel->KeepRecord(record);
  }
  ~PanelWorld() {
    panel.reset();
    GuajiCache::Reset();
    CommonLeftViewConfig.reset();
    TryPracticeFubenConfig.reset();
  }
};

void BM_UpdateSkilCDOutsidePractice(benchmark::State& state) {
  PanelWorld w(ViewType::GuildDefense);
  for (auto _ : state) w.panel->UpdateSkilCD();
}
BENCHMARK(BM_UpdateSkilCDOutsidePractice);

void BM_UpdateSkilCDPractice300Objects(benchmark::State& state) {
  PanelWorld w(ViewType::TryPracticeFuben);
  for (auto _ : state) w.panel->UpdateSkilCD();
}
BENCHMARK(BM_UpdateSkilCDPractice300Objects);

}  // namespace
