// Scene-graph frame costs: visiting and drawing a 5,000-node tree (headless and software), stepping
// 2,000 running actions, hit-testing touches in a 5,000-node tree, and what the software renderer
// pays per image: a real image's blit against the stand-ins drawn for missing ones.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"

namespace {

// 50 panels of 99 small children each (plus the panels): 5,000 nodes under the UI group.
struct Stage {
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  Node* ui = nullptr;
  explicit Stage(bool widgets) {
    ui = host.scene().AddToRenderGroup(Node::create(), GRQ_UI);
    for (int p = 0; p < 50; ++p) {
      auto panel = Layout::create();
      panel->setAnchorPoint({0, 0});
      panel->setContentSize({100, 60});
      panel->setPosition(static_cast<float>((p % 10) * 110), static_cast<float>((p / 10) * 120));
      panel->setBackGroundColor({30, 30, 60});
      Layout* pl = ui->addChild(std::move(panel));
      for (int i = 0; i < 99; ++i) {
        if (widgets) {
          auto b = Button::create("cell");
          b->setContentSize({8, 8});
          b->setPosition(static_cast<float>(i % 11) * 9, static_cast<float>(i / 11) * 6);
          pl->addChild(std::move(b));
        } else {
          auto d = DrawNode::create();
          d->setPosition(static_cast<float>(i % 11) * 9, static_cast<float>(i / 11) * 6);
          d->drawSolidRect({0, 0}, {6, 4}, {200, 80, 80, 255});
          pl->addChild(std::move(d));
        }
      }
    }
  }
};

void BM_VisitHeadless5000(benchmark::State& state) {
  Stage s(false);
  s.host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
  for (auto _ : state) s.host.Draw();
  state.counters["commands"] = static_cast<double>(s.host.director().Visit().size());
}
BENCHMARK(BM_VisitHeadless5000)->Unit(benchmark::kMicrosecond);

void BM_DrawSoftware5000(benchmark::State& state) {
  Stage s(false);
  s.host.director().SetRenderer(CreateRenderer(RenderKind::Png));
  for (auto _ : state) s.host.Draw();
}
BENCHMARK(BM_DrawSoftware5000)->Unit(benchmark::kMicrosecond);

void BM_Step2000Actions(benchmark::State& state) {
  PlatformHost host(1136, 640, std::make_unique<MemoryImageSource>());
  Node* root = host.scene().AddToRenderGroup(Node::create(), GRQ_UI);
  for (int i = 0; i < 1000; ++i) {
    Node* n = root->addChild(Node::create());
    n->runAction(RepeatForever::create(Sequence::make(MoveBy::create(1.0, {10, 0}), MoveBy::create(1.0, {-10, 0}))));
    n->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
  }
  for (auto _ : state) host.Step(1.0 / 60);
  state.counters["actions"] = static_cast<double>(host.director().GetActionManager().numberOfRunningActions());
}
BENCHMARK(BM_Step2000Actions)->Unit(benchmark::kMicrosecond);

void BM_HitTest5000(benchmark::State& state) {
  Stage s(true);
  auto& d = s.host.director().GetEventDispatcher();
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 37;
    d.DispatchTouch(TouchPhase::Began, 0, {x, 30});
    d.DispatchTouch(TouchPhase::Ended, 0, {x, 30});
  }
}
BENCHMARK(BM_HitTest5000)->Unit(benchmark::kMicrosecond);

// 200 images of 64 x 96 (a scene object's body) spread over the screen, drawn by the software
// renderer from a prepared draw list: a real image (opaque inside a soft-edged oval, clear
// around it) or the stand-in of a kind for a missing one. per_image is the time of one image,
// the screen's clear (the run with no images) included in each run's total.
//   arg 0: 0 no images, 1 real image, else the stand-in kind + 2 (StandIn values)
void BM_DrawImage(benchmark::State& state) {
  constexpr int kImages = 200, kW = 64, kH = 96;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  const int arg = static_cast<int>(state.range(0));
  auto tex = std::make_shared<Texture>();
  tex->width = kW;
  tex->height = kH;
  if (arg == 1) {
    tex->path = "res/role/1/stand_0.png";
    tex->placeholder = false;
    tex->rgba.resize(tex->bytes());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float u = (x - kW / 2.f) / (kW / 2.f), v = (y - kH / 2.f) / (kH / 2.f), d = u * u + v * v;
        uint8_t* p = &tex->rgba[(static_cast<size_t>(y) * kW + x) * 4];
        p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 2), p[2] = 120;
        p[3] = d > 1 ? 0 : d > 0.8f ? static_cast<uint8_t>((1 - d) * 1275) : 255;
      }
  } else {
    tex->path = "res/role/1/stand_0.png";
  }
  Node* root = host.scene().AddToRenderGroup(Node::create(), GRQ_UI);
  if (arg != 0)
    for (int i = 0; i < kImages; ++i) {
      auto s = std::make_unique<Sprite>();
      s->setTexture(TexturePtr(tex));
      if (arg >= 2) s->setStandIn(static_cast<StandIn>(arg - 2));
      s->setPosition(static_cast<float>(40 + (i % 20) * 54), static_cast<float>(60 + (i / 20) * 55));
      s->setStandInFacing(i);
      root->addChild(std::move(s));
    }
  auto renderer = std::make_unique<SoftwareRenderer>();
  const DrawList& list = host.director().Visit();
  for (auto _ : state) renderer->Render(list, 1136, 640);
  state.SetLabel(arg == 0 ? "nothing" : arg == 1 ? "real image" : StandInName(static_cast<StandIn>(arg - 2)));
  if (arg != 0)
    state.counters["per_image"] =
        benchmark::Counter(kImages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawImage)->DenseRange(0, 2 + static_cast<int>(StandIn::DropFigure))->Unit(benchmark::kMicrosecond);

}  // namespace
