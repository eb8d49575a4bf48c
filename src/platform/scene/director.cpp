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
    if (e.target == target && !e.run->stopped) ++n;
  return n;
}

size_t ActionManager::numberOfRunningActions() const {
  size_t n = 0;
  for (auto& e : entries_)
    if (!e.run->stopped) ++n;
  return n;
}

void ActionManager::update(double now) {
  now_ = now;
  stepping_ = true;
  // By index: actions started by callbacks during the step are appended and stepped too (with
  // no time passed yet for them).
  for (size_t i = 0; i < entries_.size(); ++i) {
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
  std::erase_if(items_, [](const std::shared_ptr<Item>& i) { return i->removed; });
}

void Scheduler::update(double now) {
  now_ = now;
  auto snapshot = items_;
  for (auto& i : snapshot) {
    if (i->removed) continue;
    if (i->owned && !i->owner.get()) {
      i->removed = true;
      continue;
    }
    double dt = now - i->last;
    if (dt < i->interval - 1e-9) continue;
    i->last = now;
    i->fn(dt);
  }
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
  auto updates = updates_;
  for (auto& ref : updates) {
    if (Node* n = ref.get()) n->update(elapse_seconds);
  }
  std::erase_if(updates_, [](const NodeRef& r) { return !r.get(); });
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
  if (!node) return;
  for (auto& r : updates_)
    if (r.get() == node) return;
  node->has_update_ = true;
  updates_.emplace_back(node);
}

void Director::UnscheduleNodeUpdate(Node* node) {
  std::erase_if(updates_, [&](const NodeRef& r) { return r.get() == node || !r.get(); });
}

void Director::OnNodeDestroyed(Node* node) {
  if (node->has_actions_) actions_.removeAllActionsFromTarget(node);
  if (node->has_listeners_) dispatcher_.removeListenersForNode(node);
  if (node->has_update_) std::erase_if(updates_, [](const NodeRef& r) { return !r.get(); });
}
