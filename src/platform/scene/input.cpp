/*
 * Keeps one flat list of listeners for touches, keys and acceleration, and hands each input to the
 * right ones in turn. The add functions feed the list. Each dispatch asks ordered() for a sorted
 * snapshot, rebuilt by build_order() once the node tree or the listener version has moved. A touch
 * has state between calls: Began records it with its claimers, and later phases go to those
 * claimers without a new search. Handlers may re-enter the dispatcher, so loops run over snapshots
 * or copies and check again that a listener is still alive.
 */
#include "platform/scene/input.h"

#include <algorithm>

#include "base/log.h"

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// Ids start at 1, so the 0 returned by the public add functions can mean failure. The rising added
// number settles ties in both sorts. Marking the node matters because the walk in build_order()
// numbers only marked nodes.
ListenerId EventDispatcher::add(ListenerPtr l, Node* node) {
  l->id = next_id_++;
  l->added = ++counter_;
  if (node) {
    l->node = NodeRef(node);
    l->attached = true;
    node->markHasListeners();
  }
  listeners_.push_back(l);
  ++listener_version_;
  return l->id;
}

ListenerId EventDispatcher::addTouchListener(EventListenerTouchOneByOne t, Node* node) {
  if (!node) {
    ErrorLog("[EventDispatcher] addTouchListener: the node is null");
    return 0;
  }
  auto l = std::make_shared<Listener>();
  l->kind = Kind::Touch;
  l->touch = std::move(t);
  return add(l, node);
}

ListenerId EventDispatcher::addTouchListenerWithFixedPriority(EventListenerTouchOneByOne t, int priority) {
  if (priority == 0) {
    ErrorLog("[EventDispatcher] fixed priority 0 is the scene-graph band; use a node listener");
    return 0;
  }
  auto l = std::make_shared<Listener>();
  l->kind = Kind::Touch;
  l->priority = priority;
  l->touch = std::move(t);
  return add(l, nullptr);
}

ListenerId EventDispatcher::addKeyboardListener(EventListenerKeyboard k, Node* node) {
  if (!node) return 0;
  auto l = std::make_shared<Listener>();
  l->kind = Kind::Keyboard;
  l->key = std::move(k);
  return add(l, node);
}

ListenerId EventDispatcher::addKeyboardListenerWithFixedPriority(EventListenerKeyboard k, int priority) {
  if (priority == 0) return 0;
  auto l = std::make_shared<Listener>();
  l->kind = Kind::Keyboard;
  l->priority = priority;
  l->key = std::move(k);
  return add(l, nullptr);
}

ListenerId EventDispatcher::addAccelerationListener(EventListenerAcceleration a, Node* node) {
  if (!node) return 0;
  auto l = std::make_shared<Listener>();
  l->kind = Kind::Acceleration;
  l->accel = std::move(a);
  return add(l, node);
}

// Erasing drops only the list's reference, as a running dispatch may still hold the listener in
// its snapshot. The removed flag makes that dispatch skip it. An unknown id changes nothing.
void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->removed = true;
      listeners_.erase(it);
      ++listener_version_;
      return;
    }
  }
}

void EventDispatcher::removeListenersForNode(Node* node) {
  std::erase_if(listeners_, [&](const ListenerPtr& l) {
    if (!l->attached) return false;
    Node* n = l->node.get();
    // A destroyed node's handle already reads empty; drop those too.
    bool gone = n == nullptr || n == node;
    if (gone) l->removed = true;
    return gone;
  });
  // The pass above also dropped the listeners of destroyed nodes, so no pending prune is left.
  prune_ = false;
  ++listener_version_;
}

void EventDispatcher::OnListenerNodeDestroyed() {
  prune_ = true;
  ++listener_version_;
}

// Needs no version bump of its own: OnListenerNodeDestroyed() made one when it set the flag, so
// the cached orders are already stale.
void EventDispatcher::prune() {
  if (!prune_) return;
  prune_ = false;
  std::erase_if(listeners_, [](const ListenerPtr& l) {
    bool gone = l->attached && l->node.get() == nullptr;
    if (gone) l->removed = true;
    return gone;
  });
}

// Counts without pruning, so listeners whose node is gone but which still wait in the list are
// left out.
size_t EventDispatcher::listenerCount() const {
  size_t n = 0;
  for (auto& l : listeners_)
    if (!l->attached || l->node.get()) ++n;
  return n;
}

// The cache is keyed by kind alone, not by visible_only, so a kind must be asked for with the same
// flag each time: true for touches, false for keys and acceleration.
EventDispatcher::Order EventDispatcher::ordered(Kind kind, bool visible_only) {
  prune();
  OrderCache& c = cache_[static_cast<int>(kind)];
  if (!c.valid || c.tree != Node::TreeVersion() || c.listeners != listener_version_) {
    // A new vector replaces the old one instead of changing it, so a dispatch further up the stack
    // can finish iterating the order it holds.
    c.order = std::make_shared<const std::vector<ListenerPtr>>(build_order(kind, visible_only));
    c.tree = Node::TreeVersion();
    c.listeners = listener_version_;
    c.valid = true;
  }
  return c.order;
}

std::vector<EventDispatcher::ListenerPtr> EventDispatcher::build_order(Kind kind, bool visible_only) {
  std::vector<ListenerPtr> before, graph, after;
  for (auto& l : listeners_) {
    if (l->kind != kind || l->removed) continue;
    if (!l->attached) (l->priority < 0 ? before : after).push_back(l);
    else if (l->node.get()) graph.push_back(l);
  }
  // Arrival breaks ties: priorities 5, 2, 5 run as 2, then the older 5, then the newer 5.
  auto by_priority = [](const ListenerPtr& a, const ListenerPtr& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->added < b->added;
  };
  std::stable_sort(before.begin(), before.end(), by_priority);
  std::stable_sort(after.begin(), after.end(), by_priority);
  if (!graph.empty()) {
    // Drawing order of the nodes that carry listeners; front-most is drawn last. The walk
    // stamps each reached node, so nodes outside the scene (or hidden) are left out, and it
    // enters only subtrees that hold such a node.
    static uint64_t stamp = 0;
    ++stamp;
    uint32_t counter = 0;
    struct Walker {
      uint64_t stamp;
      uint32_t& counter;
      bool visible_only;
      void walk(Node* n) {
        // A hidden node cuts off its whole subtree when visible_only is set. Without it, hidden
        // nodes in the scene are still numbered.
        if (n->listenerNodesInSubtree() == 0 || (visible_only && !n->isVisible())) return;
        // A node that enters only some children (the cells around the view) is walked as it
        // is drawn.
        const std::vector<Node*>* some = n->childrenInView();
        const std::vector<std::unique_ptr<Node>>* kids = some ? nullptr : &n->getChildren();
        const size_t count = some ? some->size() : kids->size();
        auto at = [&](size_t k) { return some ? (*some)[k] : (*kids)[k].get(); };
        size_t i = 0;
        // Relies on the children being sorted by z-order. Those below zero are drawn before their
        // parent: with children at -1 and 0, the numbers are 1 for the first child, 2 for the
        // parent and 3 for the second child, so touches ask them in reverse.
        for (; i < count && at(i)->getLocalZOrder() < 0; ++i) walk(at(i));
        if (n->has_listeners_) {
          n->dispatch_stamp_ = stamp;
          n->dispatch_order_ = ++counter;
        }
        for (; i < count; ++i) walk(at(i));
      }
    } walker{stamp, counter, visible_only};
    if (root_) walker.walk(root_);
    // Must come before the sort, since a node this walk did not reach may carry a number from an
    // earlier one.
    std::erase_if(graph, [&](const ListenerPtr& l) { return l->node.get()->dispatch_stamp_ != stamp; });
    std::stable_sort(graph.begin(), graph.end(), [](const ListenerPtr& a, const ListenerPtr& b) {
      uint32_t oa = a->node.get()->dispatch_order_, ob = b->node.get()->dispatch_order_;
      if (oa != ob) return oa > ob;
      return a->added > b->added;  // later listener on one node first
    });
  }
  std::vector<ListenerPtr> out;
  out.reserve(before.size() + graph.size() + after.size());
  out.insert(out.end(), before.begin(), before.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

void EventDispatcher::DispatchTouch(TouchPhase phase, int touch_id, Vec2 location) {
  // A count rather than a flag, because dispatches nest. The destructor lowers it on every return
  // path.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(touch_depth_);
  TouchEvent ev;
  ev.phase = phase;
  if (phase == TouchPhase::Began) {
    if (touches_.count(touch_id)) {
      // A began without an end for the same id: finish the old touch first.
      DispatchTouch(TouchPhase::Cancelled, touch_id, touches_[touch_id].location);
    }
    Touch& t = touches_[touch_id];
    t.id = touch_id;
    t.location = t.previous = t.start = location;
    // Each listener gets its own copy of the touch as it began; a handler that dispatches
    // other touches cannot change it (nor re-create an entry this touch no longer has).
    const Touch began = t;
    std::vector<ListenerPtr> claimers;
    const Order order = ordered(Kind::Touch, true);
    for (auto& l : *order) {
      // An earlier handler may have removed this listener. One without onTouchBegan can never
      // claim, so it gets no later phases either.
      if (l->removed || !l->touch.onTouchBegan) continue;
      if (l->attached && !l->node.get()) continue;
      Touch copy = began;
      bool claimed = l->touch.onTouchBegan(copy, ev);
      if (claimed) {
        claimers.push_back(l);
        if (l->touch.swallowTouches) break;
      }
      if (ev.stopped) break;
    }
    if (claimers.empty()) touches_.erase(touch_id);
    else claimed_[touch_id] = std::move(claimers);
    return;
  }
  auto it = touches_.find(touch_id);
  if (it == touches_.end()) return;  // a touch nobody claimed, or never began
  // Shifting the location gives getDelta() its step: a touch at (10, 10) moved to (13, 10) reports
  // (3, 0).
  it->second.previous = it->second.location;
  it->second.location = location;
  Touch t = it->second;
  std::vector<ListenerPtr> claimers = claimed_[touch_id];
  // The records go before the handlers run, so a handler that dispatches this id again finds no
  // old touch to finish twice. The loop below works on copies.
  if (phase != TouchPhase::Moved) {
    touches_.erase(touch_id);
    claimed_.erase(touch_id);
  }
  for (auto& l : claimers) {
    if (l->removed || (l->attached && !l->node.get())) continue;
    Touch copy = t;
    auto& fn = phase == TouchPhase::Moved ? l->touch.onTouchMoved
               : phase == TouchPhase::Ended ? l->touch.onTouchEnded
                                            : l->touch.onTouchCancelled;
    if (fn) fn(copy, ev);
  }
}

void EventDispatcher::CancelAllTouches() {
  // Copied first, because each cancel erases from touches_. A touch that a handler ended meanwhile
  // is ignored by DispatchTouch().
  std::vector<std::pair<int, Vec2>> live;
  for (auto& [id, t] : touches_) live.emplace_back(id, t.location);
  for (auto& [id, p] : live) DispatchTouch(TouchPhase::Cancelled, id, p);
}

void EventDispatcher::DispatchKey(int key_code, bool pressed) {
  const Order order = ordered(Kind::Keyboard, false);
  for (auto& l : *order) {
    if (l->removed || (l->attached && !l->node.get())) continue;
    auto& fn = pressed ? l->key.onKeyPressed : l->key.onKeyReleased;
    if (fn) fn(key_code);
  }
}

void EventDispatcher::SetAccelerometerEnabled(bool on) {
  // Enabling again while already on does not restart the wait.
  if (on && !accel_enabled_) accel_last_ = now_;  // the first sample comes one interval later
  accel_enabled_ = on;
}

void EventDispatcher::SetAccelerationSample(double x, double y, double z) {
  sample_.x = x;
  sample_.y = y;
  sample_.z = z;
}

void EventDispatcher::UpdateAccelerometer(double now) {
  now_ = now;
  if (!accel_enabled_) return;
  // The slack absorbs rounding: with an interval of 0.1, 0.3 - 0.2 comes out just under 0.1 in
  // doubles and would miss its frame.
  if (now - accel_last_ < accel_interval_ - 1e-9) return;
  // Counting from now means a long frame yields one sample, not a burst of overdue ones.
  accel_last_ = now;
  sample_.timestamp = now;
  Acceleration a = sample_;
  const Order order = ordered(Kind::Acceleration, false);
  for (auto& l : *order) {
    if (l->removed || !l->node.get()) continue;
    if (l->accel.onAcceleration) l->accel.onAcceleration(a);
  }
}
