// The map window's 0.5 s redraw (guild enemies, monsters, bosses) while it is open, headless:
// 300 monsters, 50 roles of which 10 are guild enemies, and 20 bosses with countdowns, on the
// main city's table over a 200 x 200 tile map.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/client_tables.h"
#include "core/gamemap_helper.h"
#include "core/map_data.h"
#include "core/render_unit.h"
#include "game/common/ui_layout_modules.h"
#include "game/map/map_view.h"
#include "game/scene/main_role.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "bench_paths.h"

namespace {

// Times RefreshMarks on a window that is already open, in a world built anew for each call of the
// benchmark function. The constructor works in layers: renderer and stage, tables, managers, map,
// then the role and objects, the boss list, and last the window, which is opened and given three
// frames. Before timing starts, the benchmark compares the drawn marks with the numbers placed
// here, so the counts in both places must change together.
struct MapWorld {
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  RenderUnit stage;
  std::unique_ptr<GameMapHelper> maps;
  ModuleRegistry registry{bench_paths::AssetsDir()};
  // Held by pointer so that it can be built in the constructor body, after the modules are
  // registered; the registry above is constructed before that body starts.
  std::unique_ptr<ConfigManager> config;
  std::unique_ptr<ViewManager> views;
  GameVoManager vo;
  Scene scene;
  MapData map_data;
  std::unique_ptr<MapView> view;

  MapWorld() {
    setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 1);
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    stage.InitAsMainStage();
    RegisterConfigCoreModules(registry);
    RegisterSceneModules(registry);
    RegisterClientTables(registry);
    RegisterUiLayoutModules(registry);
    registry.Require("scripts/config/config_map");
    config = std::make_unique<ConfigManager>();
    views = std::make_unique<ViewManager>();
    maps = std::make_unique<GameMapHelper>(&stage);
    maps->ChangeScene(2);
    maps->GetGameMap()->LoadFromText(MapText(200), "bench");
    // Comes after the load, since the map text sets the size: 200 tiles a side give 12800 x 6400.
    stage.UpdateWorldSize();
    scene.ChangeScene(2, 0, "");
    MainRoleVo& r = vo.GetMainRoleVo();
    r.obj_id = r.role_id = 1;
    r.pos_x = r.pos_y = 100;
    scene.AddObj(std::make_unique<MainRole>(r));
    for (int i = 0; i < 350; ++i) {
      SceneObjVo v;
      v.obj_id = 1000 + i;
      // Together with the next line this keeps each object on the 200 x 200 map: the last, i =
      // 349, stands at (149, 174).
      v.pos_x = i % 200;
      v.pos_y = i / 2;
      v.name = "obj";
      const bool monster = i < 300;
      // Indexes 300 to 309 are roles in the enemy colour and 310 to 349 are roles without it, so
      // the window has to tell 10 apart from 40.
      if (!monster && i < 310) v.name_color = MapView::kGuildEnemyNameColor;
      scene.AddObj(std::make_unique<SceneObj>(monster ? SceneObjType::Monster : SceneObjType::Role, v));
    }
    core.time().SyncServerTime(1'700'000'000);
    SCMapBossInfo msg;
    msg.sceneId = 2;
    for (int i = 0; i < 20; ++i) msg.bossList.push_back({1 + i, 10 + i, 20 + i, "boss", 0});
    map_data.SetBossInfo(msg);
    // Written into the model's own list once the message is stored, 600 past the server time
    // synced above, so that each boss has a countdown to draw.
    for (MapBossEntry& e : map_data.GetBossList()) e.refreshTime = core.time().GetServerMiniTime() + 600;
    view = std::make_unique<MapView>();
    view->is_async_load = false;  // built at once: the bench runs no scene-graph frames
    view->Open(0);
    for (int i = 0; i < 3; ++i) {
      core.loop().RunFrame();
      host.Step(1.0 / 60);
    }
  }
  ~MapWorld() {
    // The window is shut down first, while the managers, scene and map it was opened on are still
    // alive; the other members are destroyed only after this body.
    view->DeleteMe();
    view.reset();
  }
  static std::string MapText(int side) {
    std::ostringstream out;
    out << "<map><width>" << side * 64 << "</width><height>" << side * 32 << "</height><logic_width>" << side
        << "</logic_width><logic_height>" << side << "</logic_height><zones>\n";
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) out << 0 << (x + 1 < side ? ' ' : '\n');
    out << "</zones></map>";
    return out.str();
  }
};

void BM_MapViewRefresh(benchmark::State& state) {
  MapWorld w;
  w.view->RefreshMarks();
  // A window that drew too little would give a flattering time, so the run is marked as an error
  // unless the marks number 300, 10 and 20. After the error the loop below runs no iterations.
  if (w.view->VisibleMonsterMarks() != 300 || w.view->VisibleGuildEnemyMarks() != 10 || w.view->VisibleBossMarks() != 20)
    state.SkipWithError(("the window did not draw its marks: " + std::to_string(w.view->VisibleMonsterMarks()) + " " + std::to_string(w.view->VisibleGuildEnemyMarks()) + " " + std::to_string(w.view->VisibleBossMarks()) + (w.view->map_area() ? " area" : " no area")).c_str());
  for (auto _ : state) w.view->RefreshMarks();
}
BENCHMARK(BM_MapViewRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
