#pragma once
// StepPool: the runtime's one queue of deferred builds. An object queued with AddStep has its
// step run once on a later frame, oldest first, kStepPerFrame steps a frame, so a window that
// would build many widgets at once (a long list's rows, a festival page) spreads the work over
// frames. The per-frame quest runs only while something waits.
//
//   StepPool::Instance().AddStep(this);        // calls this->Step () on a later frame
//   StepPool::Instance().DelStep(this);        // a queued object that goes leaves the queue
//
// An object queued twice is stepped once (the second add is ignored while it waits). A step may
// queue or remove objects, itself included. Without the timer service nothing can be queued:
// AddStep answers false and the caller builds at once.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/timer_quest.h"

class StepPool {
 public:
  static constexpr int kStepPerFrame = 5;

  static StepPool& Instance();

  // Queues `key`'s step; false (nothing queued) without the timer service.
  bool AddStep(const void* key, std::function<void()> step);
  template <class T>
  bool AddStep(T* obj) {
    return AddStep(static_cast<const void*>(obj), [obj] { obj->Step(); });
  }
  // Takes `key` out of the queue; nothing when it does not wait.
  void DelStep(const void* key);
  bool IsQueued(const void* key) const;
  size_t Count() const { return waiting_.size(); }
  // Runs the next kStepPerFrame steps (the pool's per-frame work).
  void RunSteps();

 private:
  struct Waiting {
    const void* key;
    std::function<void()> step;
  };
  void StopWhenEmpty();

  std::vector<Waiting> waiting_;
  ScopedQuest quest_;
};
