#pragma once
// The scene graph's frame entry points. One Director per program (and per test):
//   Step(elapse)  per-node updates, scheduled callbacks, actions, the accelerometer, then
//                 removals asked for during the step;
//   Draw()        visits the running scene into a draw list and hands it to the renderer.
// Input arrives through GetEventDispatcher() (the window backend or a test).
// The lead's main loop calls Step from its Actions stage and Draw from its Draw stage.
#include <functional>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/actions.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"

class ActionManager {
 public:
  Action* addAction(std::unique_ptr<Action> action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  size_t numberOfRunningActionsInTarget(const Node* target) const;
  size_t numberOfRunningActions() const;
  void update(double now);
  void setNow(double now) { now_ = now; }
  // A target was destroyed. Its entries read as gone through their handles and are dropped by
  // the next pass; only the action being stepped right now (whose callback may have destroyed
  // its own target) is stopped at once, so it goes no further.
  void onTargetDestroyed(Node* target);

 private:
  struct Entry {
    Node* target = nullptr;  // compared only; NodeRef says whether it still exists
    NodeRef ref;
    std::unique_ptr<Action> action;
    std::shared_ptr<ActionRun> run;
    double last = 0;
  };
  void markStopped(Entry& e);
  std::vector<Entry> entries_;
  size_t current_ = 0;  // the entry being stepped while stepping_
  bool stepping_ = false;
  double now_ = 0;
};

// Callbacks run every `interval` seconds (0: every step).
using ScheduleId = int;
class Scheduler {
 public:
  // With an owner, the callback stops by itself once the owner node is gone.
  ScheduleId schedule(std::function<void(double dt)> fn, double interval, Node* owner = nullptr);
  void unschedule(ScheduleId id);
  void update(double now);
  size_t count() const { return items_.size(); }

 private:
  struct Item {
    ScheduleId id;
    std::function<void(double)> fn;
    double interval;
    double last;
    bool owned;
    NodeRef owner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Item>> items_;
  bool updating_ = false;  // removals wait for the end of the pass
  ScheduleId next_ = 1;
  double now_ = 0;
};

class Director : public Singleton<Director> {
 public:
  Director();
  ~Director();

  void SetScreenSize(int w, int h);
  Size GetWinSize() const { return Size(static_cast<float>(w_), static_cast<float>(h_)); }
  int GetScreenWidth() const { return w_; }
  int GetScreenHeight() const { return h_; }

  // The tree that is drawn and receives touches. The Director owns it.
  Node* SetScene(std::unique_ptr<Node> scene);
  Node* GetScene() const { return scene_.get(); }

  void Step(double elapse_seconds);
  void Draw();
  // Builds the frame's draw list without rendering it.
  const DrawList& Visit();
  double GetTime() const { return now_; }
  long long GetFrames() const { return frames_; }

  void SetRenderer(std::unique_ptr<Renderer> r) { renderer_ = std::move(r); }
  Renderer* GetRenderer() const { return renderer_.get(); }

  EventDispatcher& GetEventDispatcher() { return dispatcher_; }
  ActionManager& GetActionManager() { return actions_; }
  Scheduler& GetScheduler() { return scheduler_; }

  // Destroys the node at the end of the current step (or of the next one, between steps).
  void RemoveNodeLater(Node* node);
  void ScheduleNodeUpdate(Node* node);
  void UnscheduleNodeUpdate(Node* node);
  // Takes a scheduled node out of the update pass or puts it back (Node::setSubtreeUpdatesPaused).
  void SetNodeUpdatePaused(Node* node, bool paused);
  // Nodes updated at each step (scheduled and not paused), for tests and benchmarks.
  size_t UpdatedNodeCount() const { return updates_.size() - update_holes_; }
  // Called by Node's destructor when the node had actions, listeners or updates.
  void OnNodeDestroyed(Node* node);

 private:
  void FlushRemovals();
  void CompactUpdates();

  int w_ = 1136, h_ = 640;
  double now_ = 0;
  long long frames_ = 0;
  EventDispatcher dispatcher_;
  ActionManager actions_;
  Scheduler scheduler_;
  // Nodes updated each step, in order of scheduling (a resumed node counts as scheduled anew). A node knows its slot (update_slot_), so
  // scheduling twice and unscheduling are O(1); an unscheduled or destroyed node leaves an
  // empty slot, compacted after the step's pass.
  std::vector<Node*> updates_;
  size_t update_holes_ = 0;
  std::vector<NodeRef> removals_;
  std::unique_ptr<Renderer> renderer_;
  DrawList list_;
  std::unique_ptr<Node> scene_;  // last member: nodes call back into the members above as they go
};
