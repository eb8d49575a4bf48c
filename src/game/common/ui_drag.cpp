/*
 * Carries a widget from press to drop. SetUi attaches a touch listener that feeds OnTouch, which
 * leads through Start, Move and Finish. Finish asks the registry for a target, and Complete puts
 * the node back and tells the callbacks, either at once or after the fly-back. No new drag starts
 * while dragging_ or flying_back_ is set.
 */
#include "game/common/ui_drag.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"

// ---- registry ----

UiDragMgr::UiDragMgr() : Singleton(this, "[UiDragMgr] Attemp to create a singleton twice !") {}

UiDragMgr::~UiDragMgr() {
  // Drags belong to their owners; the registry makes each inert so no callback outlives it.
  std::vector<UiDrag*> drags = drags_;
  for (UiDrag* d : drags) {
    d->Release();
    // With the flag cleared, a drag destroyed later skips RemoveUiDrag.
    d->registered_ = false;
  }
  drags_.clear();
}

void UiDragMgr::AddUiDrag(UiDrag* drag) {
  if (drag) drags_.push_back(drag);
}

void UiDragMgr::RemoveUiDrag(UiDrag* drag) {
  auto it = std::find(drags_.begin(), drags_.end(), drag);
  if (it != drags_.end()) drags_.erase(it);
}

// Registration order decides between overlapping targets, and the borders themselves miss. A
// target at x 200 with width 100, anchor 0.5 and scale 1 is hit for 150 < p.x < 250.
std::pair<UiDrag*, Vec2> UiDragMgr::GetHitUiDrag(const UiDrag* dragged, Vec2 world) const {
  Node* own = dragged ? dragged->GetUi() : nullptr;
  for (UiDrag* d : drags_) {
    Node* n = d->GetUi();
    if (!n || n == own || !n->getParent() || d->IsLock()) continue;
    Vec2 p = n->getParent()->convertToNodeSpace(world);
    Size cs = n->getContentSize();
    Vec2 a = n->getAnchorPoint();
    // The edges use the unscaled size and the extent the scaled one: a scaled target whose
    // anchor is not its lower-left corner is hit a little off its drawn box.
    float left = n->getPositionX() - a.x * cs.width;
    float bottom = n->getPositionY() - a.y * cs.height;
    float w = std::ceil(cs.width * n->getScaleX());
    float h = std::ceil(cs.height * n->getScaleY());
    if (left < p.x && p.x < left + w && bottom < p.y && p.y < bottom + h) return {d, p};
  }
  return {nullptr, Vec2()};
}

// ---- one drag ----

UiDrag::UiDrag() {
  if (UiDragMgr::Instance) {
    UiDragMgr::Instance->AddUiDrag(this);
    registered_ = true;
  } else {
    ErrorLog("[UiDrag] no UiDragMgr: the drag is not registered");
  }
}

UiDrag::~UiDrag() {
  Release();
  if (registered_ && UiDragMgr::Instance) UiDragMgr::Instance->RemoveUiDrag(this);
}

void UiDrag::Release() {
  // Must come first: a drag under way still reports a miss through on_complete_, which is cleared
  // below.
  LetGoOfNode();
  source_ = ViewValue();
  has_source_ = false;
  on_began_ = nullptr;
  on_move_ = on_end_ = on_cancel_ = nullptr;
  on_complete_ = nullptr;
  on_hit_ = nullptr;
}

void UiDrag::LetGoOfNode() {
  // A drag under way gives its node back to where it came from first.
  if (dragging_ || flying_back_) {
    // Drops a pending fly-back, whose last step would call Complete a second time.
    if (Node* p = proxy_.get()) p->stopAllActions();
    dragging_ = false;
    Complete(nullptr, Vec2());
  }
  if (auto* w = node_.as<Widget>()) w->addTouchEventListener(nullptr);
  node_.reset();
}

void UiDrag::SetUi(Widget* node, ViewValue source, std::string area_name, std::optional<bool> need_call_back) {
  LetGoOfNode();
  node_ = node;
  scale_ = node ? node->getScale() : 1;
  has_source_ = !source.IsNil();
  source_ = std::move(source);
  area_name_ = std::move(area_name);
  if (need_call_back) need_call_back_ = *need_call_back;
  // Without a source the node can still be a drop target but takes no touches. A drag locked at
  // this point gets no listener, so unlocking it later needs another SetUi.
  if (!node || !has_source_ || lock_) return;
  node->setTouchEnabled(true);
  node->setPressedActionEnabled(false);
  node->setSwallowTouches(true);
  std::weak_ptr<char> alive = alive_;
  node->addTouchEventListener([this, alive](Widget*, TouchEventType t) {
    if (alive.expired()) return;
    OnTouch(static_cast<int>(t));
  });
}

std::optional<Vec2> UiDrag::GetUiOrginPos() const {
  if (!dragging_) return std::nullopt;
  return origin_pos_;
}

void UiDrag::OnTouch(int phase) {
  auto* w = node_.as<Widget>();
  if (!w || !has_source_ || lock_) return;
  switch (static_cast<TouchEventType>(phase)) {
    case TouchEventType::BEGAN:
      Start(w->getTouchBeganPosition());
      break;
    case TouchEventType::MOVED:
      Move(w->getTouchMovePosition());
      break;
    case TouchEventType::ENDED:
      Finish(w->getTouchEndPosition(), false);
      break;
    case TouchEventType::CANCELED:
      Finish(w->getTouchEndPosition(), true);
      break;
  }
}

void UiDrag::Start(Vec2 world) {
  Node* node = node_.get();
  if (dragging_ || flying_back_ || !node || !GameScene::Instance) return;
  dragging_ = true;
  // Saved before the node may be detached below, because Complete needs the parent, position and
  // z-order to restore it.
  origin_parent_ = node->getParent();
  origin_pos_ = node->getPosition();
  origin_z_ = node->getLocalZOrder();
  press_ = world;
  std::unique_ptr<Node> owner_proxy = on_began_ ? on_began_() : nullptr;
  Node* proxy = nullptr;
  if (owner_proxy) {
    proxy_is_node_ = false;
    proxy = GameScene::Instance->AddToRenderGroup(std::move(owner_proxy), GRQ_UI_UP);
  } else if (Node* parent = node->getParent()) {
    // Without an owner's proxy the node itself moves to the render group, so Complete must hand it
    // back rather than remove it.
    proxy_is_node_ = true;
    proxy = GameScene::Instance->AddToRenderGroup(parent->detachChild(node), GRQ_UI_UP);
  }
  proxy_ = proxy;
  if (proxy) {
    proxy->setScale(scale_);
    proxy->setPosition(press_);
  }
}

void UiDrag::Move(Vec2 world) {
  if (!dragging_) return;
  if (Node* p = proxy_.get()) p->setPosition(world);
  if (on_move_) on_move_();
}

void UiDrag::Finish(Vec2 world, bool cancelled) {
  if (!dragging_) return;
  dragging_ = false;
  auto [target, point] = UiDragMgr::Instance ? UiDragMgr::Instance->GetHitUiDrag(this, world)
                                             : std::pair<UiDrag*, Vec2>{nullptr, Vec2()};
  // Pressed at (100, 100) and released at (124, 132), the distance is exactly 40 and the drag is
  // not weak; released at (120, 120), about 28, it is.
  weak_ = std::hypot(world.x - press_.x, world.y - press_.y) < kWeakDistance;
  Node* proxy = proxy_.get();
  // Only a miss with both flags on and a live proxy flies back. Then on_end_ or on_cancel_ runs
  // before on_complete_; otherwise on_complete_ comes first.
  if (!target && fly_back_ && need_call_back_ && proxy) {
    flying_back_ = true;
    proxy->stopAllActions();
    std::weak_ptr<char> alive = alive_;
    proxy->runAction(Sequence::make(MoveTo::create(kFlyBackSeconds, press_), CallFunc::create([this, alive] {
      if (!alive.expired()) Complete(nullptr, Vec2());
    })));
  } else {
    Complete(target, point);
  }
  if (cancelled) {
    if (on_cancel_) on_cancel_();
  } else if (on_end_) {
    on_end_();
  }
}

void UiDrag::Complete(UiDrag* target, Vec2 point) {
  if (Node* proxy = proxy_.get()) {
    Node* parent = origin_parent_.get();
    if (proxy_is_node_ && parent && proxy->getParent()) {
      std::unique_ptr<Node> own = proxy->getParent()->detachChild(proxy);
      own->setPosition(origin_pos_);
      parent->addChild(std::move(own), origin_z_);
    } else if (!proxy_is_node_) {
      proxy->removeFromParent();
    }
  }
  proxy_.reset();
  origin_parent_.reset();
  // Cleared before the callbacks, since a SetUi or Release made from one would otherwise enter
  // Complete again.
  flying_back_ = false;
  if (target) {
    // Copied up front because on_complete_ may rebind or destroy either drag; for the same reason
    // the target's alive_ is checked before its on_hit_ runs.
    ViewValue mine = source_, theirs = target->source_;
    std::string mine_area = area_name_;
    Node* node = node_.get();
    std::weak_ptr<char> target_alive = target->alive_;
    if (on_complete_) on_complete_(target, theirs, target->area_name_, weak_);
    if (!target_alive.expired() && target->on_hit_) target->on_hit_(node, mine, mine_area, point);
  } else if (on_complete_) {
    on_complete_(nullptr, std::nullopt, std::nullopt, weak_);
  }
}
