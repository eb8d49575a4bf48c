#pragma once
// Timers on the frame clock (Status::NowTime).
//   AddRunQuest(fn, interval_s)       repeats every interval (0: every frame)
//   AddDelayTimer(fn, delay_s)        runs once (0: the next frame; never inside the current call)
//   AddTimesTimer(fn, interval_s, n)  runs n times, one interval apart
//   CancelQuest(handle)               idempotent; safe after the quest fired and from its own callback
// A quest never fires in the frame in which it was added. Quests due in one frame fire in order
// of their due time, then of creation. Handles are never reused; 0 is no quest.
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"

using QuestHandle = uint64_t;

class GlobalTimerQuest : public Singleton<GlobalTimerQuest> {
 public:
  GlobalTimerQuest();
  ~GlobalTimerQuest();
  GlobalTimerQuest(const GlobalTimerQuest&) = delete;
  GlobalTimerQuest& operator=(const GlobalTimerQuest&) = delete;

  static QuestHandle AddRunQuest(std::function<void()> fn, double interval_s) {
    return Instance->Add(std::move(fn), interval_s, interval_s, -1);
  }
  static QuestHandle AddDelayTimer(std::function<void()> fn, double delay_s) {
    return Instance->Add(std::move(fn), delay_s, 0, 1);
  }
  static QuestHandle AddTimesTimer(std::function<void()> fn, double interval_s, int times) {
    if (times <= 0) return 0;
    return Instance->Add(std::move(fn), interval_s, interval_s, times);
  }
  static void CancelQuest(QuestHandle h) {
    if (Instance) Instance->Cancel(h);
  }
  static bool IsPending(QuestHandle h) { return Instance && Instance->Pending(h); }

  // Fires what is due at Status::NowTime; the main loop calls it once per frame.
  void Update();
  size_t PendingCount() const { return quests_.size() - (firing_cancelled_ ? 1 : 0); }

 private:
  struct Quest {
    std::function<void()> fn;
    double interval = 0;
    int times_left = -1;  // -1: endless
    double due = 0;
    long long added_frame = 0;
  };
  struct HeapItem {
    double due;
    uint64_t seq;
    QuestHandle h;
    bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  QuestHandle Add(std::function<void()> fn, double first_delay, double interval, int times);
  void Cancel(QuestHandle h);
  bool Pending(QuestHandle h) const;
  static void Call(std::function<void()>& fn, QuestHandle h);
  using QuestMap = std::unordered_map<QuestHandle, Quest>;
  // Takes the quest out of the map and keeps its node for the next Add, so that a frame that
  // adds and ends timers at a steady rate allocates nothing. Returns the quest's callback.
  std::function<void()> Release(QuestMap::iterator it);

  QuestMap quests_;
  std::vector<QuestMap::node_type> spare_;  // emptied nodes, reused by Add
  std::vector<HeapItem> later_;             // Update's due-but-new quests, kept for its storage
  std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<HeapItem>> heap_;
  QuestHandle next_handle_ = 1;
  uint64_t next_seq_ = 1;
  bool updating_ = false;
  QuestHandle firing_ = 0;
  bool firing_cancelled_ = false;
};

// Cancels its quest on destruction.
class ScopedQuest {
 public:
  ScopedQuest() = default;
  ScopedQuest(QuestHandle h) : h_(h) {}
  ScopedQuest(ScopedQuest&& o) noexcept : h_(std::exchange(o.h_, 0)) {}
  ScopedQuest& operator=(ScopedQuest&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, 0); }
    return *this;
  }
  ~ScopedQuest() { Reset(); }
  void Reset() { GlobalTimerQuest::CancelQuest(std::exchange(h_, 0)); }
  QuestHandle handle() const { return h_; }
  bool pending() const { return GlobalTimerQuest::IsPending(h_); }

 private:
  QuestHandle h_ = 0;
};
