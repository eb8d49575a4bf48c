// The auto-battle's frame step with 300 objects in sight (monsters, roles and drops) while a
// queued attack is not yet due, the step that chooses a target among them, and the worst roam
// step: 81 rejected candidates, most free but out of reach, on a 400 x 400 tile map with
// obstacles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <sstream>

#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "game/fight/fight_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/scene/main_role.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/skill_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"

namespace {

struct GuajiWorld {
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  RenderUnit stage;
  std::unique_ptr<GameMapHelper> maps;
  ProtocolPool pool;
  std::unique_ptr<GameNet> net;
  GameVoManager vo;
  Scene scene;
  SkillData skills;
  std::unique_ptr<FightCtrl> fight;
  std::unique_ptr<GuajiCtrl> guaji;

  explicit GuajiWorld(int map_side) {
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    stage.InitAsMainStage();
    maps = std::make_unique<GameMapHelper>(&stage);
    maps->ChangeScene(1);
    maps->GetGameMap()->LoadFromText(MapText(map_side), "bench");
    net = std::make_unique<GameNet>(std::make_unique<MessageSink>());
    net->SetGameServerInfo("127.0.0.1", 7001);
    net->AsyncConnectGameServer(5);
    core.loop().RunFrame();
    fight = std::make_unique<FightCtrl>();
    guaji = std::make_unique<GuajiCtrl>();
    MainRoleVo& r = vo.GetMainRoleVo();
    r.obj_id = r.role_id = 1;
    r.pos_x = r.pos_y = map_side / 2;
    scene.AddObj(std::make_unique<MainRole>(r));
  }
  // Open ground with a wall every 16 columns, each with a gap.
  static std::string MapText(int side) {
    std::ostringstream out;
    out << "<map><width>" << side * 64 << "</width><height>" << side * 32 << "</height><logic_width>" << side
        << "</logic_width><logic_height>" << side << "</logic_height><zones>\n";
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) out << ((x % 16 == 0 && y % 50 != 0) ? 1 : 0) << (x + 1 < side ? ' ' : '\n');
    out << "</zones></map>";
    return out.str();
  }
  void AddObjects(int n) {
    for (int i = 0; i < n; ++i) {
      SceneObjVo v;
      v.obj_id = 1000 + i;
      v.monster_id = 1001;
      v.pos_x = 100 + (i % 30);
      v.pos_y = 100 + (i / 30);
      v.hp = v.max_hp = 100;
      const SceneObjType type = i % 3 == 0 ? SceneObjType::Monster : i % 3 == 1 ? SceneObjType::Role : SceneObjType::FallItem;
      v.owner_obj_id = type == SceneObjType::FallItem ? 999 : 0;  // others' drops: never picked
      scene.AddObj(std::make_unique<SceneObj>(type, v));
    }
  }
};

void BM_FrameStepAttackNotDue(benchmark::State& state) {
  GuajiWorld w(200);
  w.AddObjects(300);
  GuajiCache::guaji_type = GuajiType::Auto;
  AtkCache::is_valid = true;
  AtkCache::cd_end_time = 1e9;
  double now = 1;
  for (auto _ : state) {
    Status::NowTime = now;
    w.guaji->Update(now, 1.0 / 60);
    now += 1.0 / 60;
  }
  AtkCache::Reset();
  GuajiCache::Reset();
}
BENCHMARK(BM_FrameStepAttackNotDue);

// The step that searches the 300 objects for a target (none within reach: the role stands far
// from them) and keeps its roam anchor.
void BM_FrameStepSearchingTargets(benchmark::State& state) {
  GuajiWorld w(200);
  w.AddObjects(300);
  GuajiCache::guaji_type = GuajiType::Auto;
  w.guaji->gj_auto_info = std::make_pair(0, 0);
  w.guaji->gj_auto_time = 1e9;
  w.guaji->last_update_time = 1e12;
  double now = 1;
  for (auto _ : state) {
    Status::NowTime = now;
    w.guaji->Update(now, 1.0 / 60);
    now += 1.0 / 60;
  }
  GuajiCache::Reset();
}
BENCHMARK(BM_FrameStepSearchingTargets);

void BM_RoamStepWorstCase(benchmark::State& state) {
  GuajiWorld w(400);
  // Open ground with obstacles, the anchor in the middle. Every tile a roam can try lies on one
  // of the eight rays from the anchor: those 2 to 5 tiles out are blocked, those 6 to 25 out lie
  // in walled tubes closed at both ends, so each is free but out of reach while the rest of the
  // ground around the anchor stays reachable. Every try is rejected, most after a path search.
  GameMap* map = w.maps->GetGameMap();
  const int side = 400, c = 200;
  std::vector<uint8_t> block(static_cast<size_t>(side) * side, 0);
  auto set = [&](int x, int y) { block[static_cast<size_t>(y) * side + x] = 1; };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (x % 16 == 0 && y % 50 != 0 && std::abs(x - c) > 30) set(x, y);
  static constexpr std::pair<int, int> kDirs[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  for (auto [ox, oy] : kDirs) {
    for (int k = 2; k <= 5; ++k) set(c + ox * k, c + oy * k);
    set(c + ox * 26, c + oy * 26);
    for (int k = 5; k <= 25; ++k) {
      if (ox != 0 && oy != 0) {
        set(c + ox * (k + 1), c + oy * k);
        set(c + ox * k, c + oy * (k + 1));
      } else if (k >= 6) {
        set(c + ox * k + oy, c + oy * k + ox);
        set(c + ox * k - oy, c + oy * k - ox);
      }
    }
  }
  std::ostringstream out;
  out << "<map><width>" << side * 64 << "</width><height>" << side * 32 << "</height><logic_width>" << side
      << "</logic_width><logic_height>" << side << "</logic_height><zones>\n";
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) out << int{block[static_cast<size_t>(y) * side + x]} << (x + 1 < side ? ' ' : '\n');
  out << "</zones></map>";
  map->LoadFromText(out.str(), "tubes");
  if (map->FindPath(c, c, c + 10, c + 3, 0) < 2 || map->FindPath(c, c, c, c + 10, 0) != 0) {
    state.SkipWithError("the map is not the worst case");
    return;
  }
  int candidates = 0;
  for (auto _ : state) {
    w.guaji->gj_auto_info = std::make_pair(c, c);
    w.guaji->gj_auto_info_dir = 1;
    w.guaji->NoTargetAutoMode(1);
    candidates = w.guaji->roam_candidates;
  }
  state.counters["candidates"] = candidates;
  if (MoveCache::is_valid) state.SkipWithError("a candidate was taken");
  MoveCache::Reset();
}
BENCHMARK(BM_RoamStepWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
