/*
 * Launches particles along Bezier curves and lets each one remove itself at the end. Both kinds of
 * flight work out their start, control and end points and pass them to Fly, which records the
 * flight and then draws it if there is a layer. Layers are created on first use and shared by
 * later flights of the same kind.
 */
#include "game/effect/effect_view.h"

#include "base/log.h"
#include "core/render_unit.h"
#include "game/common/common_struct.h"
#include "game/bag/bag_views.h"
#include "platform/scene/actions.h"
#include "runtime/view/view_manager.h"

namespace {

// A point in the bag button's own coordinates, turned into a screen point before use.
constexpr Vec2 kBagPoint{50, 50};
constexpr float kExpControlDrop = 200;
constexpr float kTargetStepX = 30;
constexpr float kTargetRise = 150;
constexpr int kTargetSpread = 100;
constexpr Size kParticleSize{16, 16};
// The experience particles' control point x offsets: left, middle, right.
constexpr std::pair<int, int> kExpSpread[] = {{-500, -250}, {-20, 20}, {250, 500}};

}  // namespace

EffectView::EffectView() = default;

// The layers hang under the UI root, so they would stay on screen after the view is gone unless
// removed here.
EffectView::~EffectView() {
  for (NodeRef* layer : {&exp_layer_, &target_layer_})
    if (Node* n = layer->get()) n->removeFromParent();
}

// Returns null while there is no render unit and stores nothing, so the next flight tries again.
Node* EffectView::EnsureLayer(NodeRef& layer) {
  if (Node* n = layer.get()) return n;
  if (!HandleRenderUnit) return nullptr;
  layer = NodeRef(HandleRenderUnit->AddUi(Node::create(), COMMON_CONSTS::ZORDER_GUIDE - 1));
  return layer.get();
}

size_t EffectView::GetParticleCount() const {
  size_t n = 0;
  for (const NodeRef* layer : {&exp_layer_, &target_layer_})
    if (Node* l = layer->get()) n += l->getChildren().size();
  return n;
}

// A flight is recorded even when layer is null and nothing can be drawn. At 200 records the oldest
// goes first, so the size never passes kFlightRecord.
void EffectView::Fly(Node* layer, Vec2 start, Vec2 control, Vec2 end, double time) {
  // The record of started flights is for readers (tests, the console) and stays bounded.
  if (flights_.size() >= kFlightRecord) flights_.erase(flights_.begin());
  flights_.push_back({start, control, end, time});
  if (!layer) return;
  auto particle = Node::create();
  particle->setName("exp_particle");
  particle->setContentSize(kParticleSize);
  particle->setPosition(start);
  // The z order grows with the particles present: the first on an empty layer gets 1, the next 2,
  // so later ones lie on top.
  Node* p = layer->addChild(std::move(particle), static_cast<int>(layer->getChildren().size()) + 1);
  // The curve leaves along the start point and bends towards the control point.
  p->runAction(Sequence::make(BezierTo::create(time, BezierConfig{start, control, end}), DelayTime::create(kRest),
                              RemoveSelf::create()));
}

void EffectView::ShowExpEffect(uint64_t /*cur_exp*/, uint64_t /*max_exp*/) {
  Node* layer = EnsureLayer(exp_layer_);
  // The screen centre is worked out once and kept. Without a render unit it stays unset, and this
  // flight starts at (0, 0).
  if (!exp_start_ && HandleRenderUnit)
    exp_start_ = Vec2{HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() / 2};
  const Vec2 s = exp_start_.value_or(Vec2{});
  // Also the target when the HUD or its bag button can't be found.
  Vec2 e{0, 0};
  if (ViewManager::Instance) {
    auto [node, found] = ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::Bag);
    if (node) e = node->convertToWorldSpace(kBagPoint);
  }
  for (const auto& [lo, hi] : kExpSpread) {
    // From a centre of (480, 320) the middle particle's control point has x between about 460 and
    // 500 and y 120, so the three curves fan out and dip before reaching the bag.
    const Vec2 m{s.x + static_cast<float>(random_.Range(lo, hi)), s.y - kExpControlDrop};
    Fly(layer, s, m, e, kExpFlight);
  }
}

void EffectView::ShowEffectFromS2E(std::optional<Vec2> start_pos, std::optional<Vec2> end_pos, std::optional<int> count,
                                   std::optional<double> speed) {
  if (!start_pos || !end_pos || !count || *count <= 0) return;
  int n = *count;
  if (n > kMaxTargetCount) {
    Log("[EffectView] a target flight of ", n, " particles is capped at ", kMaxTargetCount);
    n = kMaxTargetCount;
  }
  Node* layer = EnsureLayer(target_layer_);
  const Vec2 s = *start_pos;
  for (int i = 1; i <= n; ++i) {
    // Each particle bends 30 further right than the one before, 30 for the first and 90 for the
    // third, and 50 to 250 above the start, so the curves spread out.
    const Vec2 m{s.x + kTargetStepX * static_cast<float>(i),
                 s.y + kTargetRise + static_cast<float>(random_.Range(-kTargetSpread, kTargetSpread))};
    // speed is a duration in seconds, so a larger value makes a slower flight.
    Fly(layer, s, m, *end_pos, speed.value_or(kTargetFlight));
  }
}
