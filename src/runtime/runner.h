#pragma once
// Objects updated every frame. Update(now_time, elapse_time) is called in order of priority,
// lower numbers first (the game uses 1 for single moving particles, 4 for the client command
// controller, 8 for the particle system), and in order of registration within one priority.
// Adding during a frame takes effect from the next frame; removing takes effect at once, also
// for an object that removes itself from its own Update. A second add is a no-op. A RunObj
// removes itself when destroyed, so a dead object is never updated.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "base/singleton.h"

class RunObj {
 public:
  virtual ~RunObj();
  virtual void Update(double now_time, double elapse_time) = 0;
};

class Runner : public Singleton<Runner> {
 public:
  Runner();
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  void AddRunObj(RunObj* obj, int priority);
  void RemoveRunObj(RunObj* obj);
  bool IsRunning(RunObj* obj) const;
  size_t Count() const { return members_.size(); }

  void Update(double now_time, double elapse_time);

 private:
  struct Entry {
    RunObj* obj;
    int priority;
    unsigned long long seq;
  };
  void MergePending();

  std::vector<Entry> entries_;  // sorted by (priority, seq); removed ones have obj == nullptr
  std::vector<Entry> pending_;
  std::unordered_set<RunObj*> members_;
  unsigned long long next_seq_ = 0;
  bool updating_ = false;
  bool has_holes_ = false;
};
