// Scene-graph frame costs: visiting and drawing a 5,000-node tree (headless and software), stepping
// 2,000 running actions, hit-testing touches in a 5,000-node tree.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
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

}  // namespace
