// The get-item fly: each item that enters the bag (or whose count grows) pops its icon up right
// of the screen centre, then a particle trail flies from there along a curve to the HUD's bag
// icon. One fly starts per frame at most, kFlyGap apart, from the controller's Update.
#include "base/random.h"
#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/host/particle_system.h"
#include "platform/scene/actions.h"
#include "platform/scene/sprite.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kTrailFile = "res/particle/exp_particle.plist";
constexpr int kFlyZ = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;

// The trail from p0 over the control points p0 and p1 to the bag icon, read now: the HUD may
// have moved or gone since the icon popped up.
void StartTrail(const NodeRef& target, Vec2 p0, Vec2 p1) {
  Node* to = target.get();
  Node* root = HandleRenderUnit ? HandleRenderUnit->GetUiRoot() : nullptr;
  if (!to || !root) return;
  const Vec2 p2 = root->convertToNodeSpace(to->convertToWorldSpace({0, 0}) + Vec2(50, 50));
  auto trail = ParticleSystem::create(kTrailFile);
  trail->setPosition(p0);
  Node* node = HandleRenderUnit->AddUi(std::move(trail), kFlyZ, kFlyZ);
  if (!node) return;
  node->runAction(Sequence::make(BezierTo::create(0.8, BezierConfig{p0, p1, p2}), DelayTime::create(0.4),
                                 RemoveSelf::create()));
}

}  // namespace

RandomSource& BagCtrl::fly_random() {
  if (!fly_random_) fly_random_ = std::make_unique<RandomSource>();
  return *fly_random_;
}

void BagCtrl::PlayAnimationOnGetItem(int item_id) {
  animation_item_queue_.push_back(item_id);
  while (animation_item_queue_.size() > kFlyQueue) animation_item_queue_.pop_front();
}

void BagCtrl::Update(double now_time, double) {
  if (animation_item_queue_.empty()) return;
  if (now_time - prve_play_animation_time < kFlyGap) return;
  prve_play_animation_time = now_time;
  const int item_id = animation_item_queue_.front();
  animation_item_queue_.pop_front();
  StartFlyItem(item_id);
}

void BagCtrl::StartFlyItem(int item_id) {
  // The target is the HUD's bag icon; before the HUD has one the id is spent.
  if (!ViewManager::Instance) return;
  Node* target = ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::Bag).first;
  if (!target) return;
  const ItemConfigRecord* cfg = item_data_->GetItemConfig(item_id);
  if (!cfg || cfg->icon <= 0) return;
  if (!HandleRenderUnit || !HandleRenderUnit->GetUiRoot()) return;
  const float w = HandleRenderUnit->GetWidth();
  const float h = HandleRenderUnit->GetHeight();
  const Vec2 p0(w / 2 + 150, h / 2 - 25);
  RandomSource& rnd = fly_random();
  const auto a = static_cast<float>(rnd.Range(150, 250));
  const auto b = static_cast<float>(rnd.Range(-50, 250));
  const Vec2 p1(p0.x + a, p0.y + b);

  auto icon = Sprite::create(ResPath::GetItem(cfg->icon));
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(w / 2 + 50, h / 2);
  icon->setScale(0);
  Node* node = HandleRenderUnit->AddUi(std::move(icon), kFlyZ, kFlyZ);
  if (!node) return;
  node->runAction(Sequence::make(
      Spawn::make(MoveBy::create(0.5, {100, 0}), ScaleTo::create(0.5, 1.f)), DelayTime::create(0.2),
      ScaleTo::create(0.2, 0.f), CallFunc::create([t = NodeRef(target), p0, p1] { StartTrail(t, p0, p1); }),
      RemoveSelf::create()));
  ++flies_started_;
}
