#pragma once
// A headless world for the frame benchmarks: `objects` scene objects with three layers each
// (body and weapon animations, a shadow) on a grid (20 wide, 60 x 40 apart by default) that
// runs past the screen, the camera on the first 300, and 200 free particles in flight. Frame()
// moves the objects (every one, or only those listed in `movers`) back and forth along their
// rows, and re-plays the body animation of every `replay_every`-th one.
#include <memory>
#include <vector>

#include "core/draw_object.h"
#include "core/effect/particle_effect_sys.h"
#include "core/render_unit.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/runner.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace bench_scene {

struct NullOwner : DrawObjOwner {
  void OnMainAnimateCallback(AnimateSprite*, AnimateEventType, int) override {}
};

struct World {
  static constexpr float kWalk = 60;  // how far the objects walk before they turn back
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  RenderUnit stage;
  NullOwner owner;
  std::vector<std::unique_ptr<DrawObj>> objs;
  std::unique_ptr<ParticleEffectSys> particles;
  double now = 0;

  std::vector<size_t> movers;  // empty: every object moves on along its row
  long long frames = 0;

  explicit World(int objects, int columns = 20, Vec2 spacing = {60, 40}) {
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    stage.InitAsMainStage();
    AnimateSprite::DeclareAnimation("res/role/1/run_0.png", "role_1_run_0", 8, {64, 96});
    AnimateSprite::DeclareAnimation("res/wuqi/1/run_0.png", "wuqi_1_run_0", 8, {64, 96});
    for (int i = 0; i < objects; ++i) {
      auto o = std::make_unique<DrawObj>(&owner);
      o->SetPos(static_cast<float>(i % columns) * spacing.x, static_cast<float>(i / columns) * spacing.y);
      o->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/role/1/run_0.png", "role_1_run_0");
      o->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Weapon, "res/wuqi/1/run_0.png", "wuqi_1_run_0");
      o->AttachNode(Sprite::create("res/shadow.png"), std::nullopt, GRQ_SHADOW, InnerLayerType::Shadow, true);
      objs.push_back(std::move(o));
    }
    // The camera looks at the grid's first 300 objects, at the middle of their walk, so all of
    // them are on the screen the whole time.
    Camera& camera = host.scene().GetCamera();
    camera.SetViewCenter(static_cast<float>(columns - 1) * spacing.x / 2 + kWalk / 2, 7 * spacing.y);
    host.scene().ApplyCamera();
    particles = std::make_unique<ParticleEffectSys>();
    for (int i = 0; i < 200; ++i) {
      auto p = std::make_unique<Particle>();
      p->SetParticleName("bench");
      p->SetParticleId(particles->NextParticleId());
      p->SetTexture("petal");
      p->SetMoveType("sinx_line");
      p->SetMoveSpeed(0);  // stays in flight for the whole run
      p->SetMoveRect(Rect(0, 0, 1136, 640));
      p->AttachTo(host.scene().GetRenderGroup(GRQ_UI_UP));
      particles->AddFreeParticle(std::move(p))->Emited(static_cast<float>(i * 5), 300);
    }
  }

  // Out of line, so a profiler can count the frames alone (valgrind --tool=callgrind
  // --toggle-collect='bench_scene::World::Frame(int)').
  [[gnu::noinline]] void Frame(int replay_every) {
    const double dt = 1.0 / 60;
    now += dt;
    Status::NowTime = now;
    ++frames;
    auto step = [&](size_t i, float dx) {
      DrawObj& o = *objs[i];
      Vec2 p = o.GetPos();
      o.SetPos(p.x + dx, p.y);
      if (i % static_cast<size_t>(replay_every) == 0)
        o.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, "res/role/1/run_0.png", "role_1_run_0");
    };
    // Two seconds one way, two back: what stands on the screen stays there however long the
    // benchmark runs.
    const float dx = (frames / 120) % 2 ? -kWalk / 120 : kWalk / 120;
    if (movers.empty()) {
      for (size_t i = 0; i < objs.size(); ++i) step(i, dx);
    } else {
      for (size_t i : movers) step(i, dx);
    }
    GlobalTimerQuest::Instance->Update();
    Runner::Instance->Update(now, dt);
    host.Step(dt);
    host.Draw();
  }
};

}  // namespace bench_scene
