#include "platform/scene/director.h"

#include <algorithm>

#include "base/log.h"

// ---- ActionManager ----

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
  if (!action || !target) return nullptr;
  Entry e;
  e.target = target;
  e.ref = NodeRef(target);
  e.run = std::make_shared<ActionRun>();
  e.last = now_;
  action->startWithTarget(target, e.run);
  e.action = std::move(action);
  Action* raw = e.action.get();
  target->has_actions_ = true;
  entries_.push_back(std::move(e));
  return raw;
}

void ActionManager::markStopped(Entry& e) {
  if (e.run->stopped) return;
  e.run->stopped = true;
  if (!stepping_ && e.ref.get()) e.action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  for (auto& e : entries_)
    if (e.target == target) markStopped(e);
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return e.run->stopped; });
}

void ActionManager::removeAction(Action* action) {
  for (auto& e : entries_)
    if (e.action.get() == action) markStopped(e);
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return e.run->stopped; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (e.target == target && !e.run->stopped && e.action->getTag() == tag) {
      markStopped(e);
      break;
    }
  }
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return e.run->stopped; });
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  size_t n = 0;
  for (auto& e : entries_)
    if (e.target == target && !e.run->stopped && e.ref.get()) ++n;
  return n;
}

size_t ActionManager::numberOfRunningActions() const {
  size_t n = 0;
  for (auto& e : entries_)
    if (!e.run->stopped && e.ref.get()) ++n;
  return n;
}

void ActionManager::update(double now) {
  now_ = now;
  stepping_ = true;
  // By index: actions started by callbacks during the step are appended and stepped too (with
  // no time passed yet for them).
  for (size_t i = 0; i < entries_.size(); ++i) {
    current_ = i;
    Entry& e = entries_[i];
    if (e.run->stopped) continue;
    if (!e.ref.get()) {
      e.run->stopped = true;
      continue;
    }
    double dt = now - e.last;
    e.last = now;
    Action* a = e.action.get();
    auto run = e.run;  // `e` may move when a callback appends
    a->step(dt < 0 ? 0 : dt);
    if (!run->stopped && a->isDone()) {
      run->stopped = true;
      a->stop();
    }
  }
  stepping_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.run->stopped; });
}

void ActionManager::onTargetDestroyed(Node* target) {
  if (stepping_ && current_ < entries_.size() && entries_[current_].target == target) markStopped(entries_[current_]);
}

// ---- Scheduler ----

ScheduleId Scheduler::schedule(std::function<void(double)> fn, double interval, Node* owner) {
  auto it = std::make_shared<Item>(Item{next_++, std::move(fn), interval > 0 ? interval : 0, now_, owner != nullptr,
                                        NodeRef(owner)});
  items_.push_back(it);
  return it->id;
}

void Scheduler::unschedule(ScheduleId id) {
  for (auto& i : items_)
    if (i->id == id) i->removed = true;
  if (!updating_) std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->removed; });
}

void Scheduler::update(double now) {
  now_ = now;
  updating_ = true;
  // By index, up to the callbacks there were at the start: one scheduled during the pass runs
  // from the next update on; the list may grow (and move) meanwhile, the items do not.
  const size_t n = items_.size();
  for (size_t k = 0; k < n; ++k) {
    Item* i = items_[k].get();
    if (i->removed) continue;
    if (i->owned && !i->owner.get()) {
      i->removed = true;
      continue;
    }
    double dt = now - i->last;
    if (dt < i->interval - 1e-9) continue;
    i->last = now;
    auto keep = items_[k];  // the callback may unschedule itself
    i->fn(dt);
  }
  updating_ = false;
  std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->removed || (i->owned && !i->owner.get()); });
}

// ---- Director ----

Director::Director() : Singleton(this, "[Director] Attemp to create a singleton twice !") {}

Director::~Director() {
  scene_.reset();
  removals_.clear();
}

void Director::SetScreenSize(int w, int h) {
  w_ = w > 0 ? w : 1;
  h_ = h > 0 ? h : 1;
}

Node* Director::SetScene(std::unique_ptr<Node> scene) {
  dispatcher_.SetSceneRoot(nullptr);
  scene_ = std::move(scene);
  dispatcher_.SetSceneRoot(scene_.get());
  return scene_.get();
}

void Director::Step(double elapse_seconds) {
  if (elapse_seconds > 0) now_ += elapse_seconds;
  ++frames_;
  actions_.setNow(now_);
  // Updates first: an animated sprite's frame change is seen by the actions of the same frame.
  // Nodes scheduled during the pass start with the next step; nodes unscheduled or destroyed
  // during it have left an empty slot and are passed over.
  const size_t n = updates_.size();
  for (size_t i = 0; i < n; ++i) {
    if (Node* node = updates_[i]) node->update(elapse_seconds);
  }
  CompactUpdates();
  scheduler_.update(now_);
  actions_.update(now_);
  dispatcher_.UpdateAccelerometer(now_);
  FlushRemovals();
}

void Director::FlushRemovals() {
  auto pending = std::move(removals_);
  removals_.clear();
  for (auto& r : pending)
    if (Node* n = r.get()) n->removeFromParent();
}

const DrawList& Director::Visit() {
  list_.clear();
  list_.cull = true;
  list_.view = Rect(0, 0, static_cast<float>(w_), static_cast<float>(h_));
  if (scene_) scene_->visit(list_, AffineTransform{}, 255, false, nullptr);
  return list_;
}

void Director::Draw() {
  Visit();
  if (renderer_) renderer_->Render(list_, w_, h_);
}

void Director::RemoveNodeLater(Node* node) {
  if (node) removals_.emplace_back(node);
}

void Director::ScheduleNodeUpdate(Node* node) {
  if (!node || node->has_update_) return;
  node->has_update_ = true;
  if (node->isUpdatePaused()) return;  // joins the pass when resumed
  node->update_slot_ = static_cast<uint32_t>(updates_.size());
  updates_.push_back(node);
}

void Director::UnscheduleNodeUpdate(Node* node) {
  if (!node || !node->has_update_) return;
  node->has_update_ = false;
  if (node->isUpdatePaused()) return;  // not in the pass
  const uint32_t i = node->update_slot_;
  if (i < updates_.size() && updates_[i] == node) {
    updates_[i] = nullptr;
    ++update_holes_;
  }
}

void Director::SetNodeUpdatePaused(Node* node, bool paused) {
  if (!node || !node->has_update_) return;
  if (!paused) {
    node->update_slot_ = static_cast<uint32_t>(updates_.size());
    updates_.push_back(node);
    return;
  }
  const uint32_t i = node->update_slot_;
  if (i < updates_.size() && updates_[i] == node) {
    updates_[i] = nullptr;
    ++update_holes_;
  }
}

void Director::CompactUpdates() {
  if (update_holes_ == 0) return;
  size_t out = 0;
  for (Node* node : updates_) {
    if (!node) continue;
    node->update_slot_ = static_cast<uint32_t>(out);
    updates_[out++] = node;
  }
  updates_.resize(out);
  update_holes_ = 0;
}

void Director::OnNodeDestroyed(Node* node) {
  // A destroyed node's actions are not searched for here: their handles read empty now, so the
  // next action pass drops them, and tearing down many nodes stays linear.
  if (node->has_actions_) actions_.onTargetDestroyed(node);
  if (node->has_listeners_) dispatcher_.OnListenerNodeDestroyed();
  if (node->has_update_) UnscheduleNodeUpdate(node);
}
