#include "runtime/timer_quest.h"

#include <exception>

#include "base/log.h"
#include "runtime/status.h"

GlobalTimerQuest::GlobalTimerQuest() : Singleton(this, "[GlobalTimerQuest] Attempt to create a singleton twice!") {}

GlobalTimerQuest::~GlobalTimerQuest() = default;

QuestHandle GlobalTimerQuest::Add(std::function<void()> fn, double first_delay, double interval, int times) {
  if (!fn) return 0;
  QuestHandle h = next_handle_++;
  Quest q;
  q.fn = std::move(fn);
  q.interval = interval < 0 ? 0 : interval;
  q.times_left = times;
  q.due = Status::NowTime + (first_delay < 0 ? 0 : first_delay);
  q.added_frame = Status::FrameCount;
  heap_.push({q.due, next_seq_++, h});
  quests_.emplace(h, std::move(q));
  return h;
}

void GlobalTimerQuest::Call(std::function<void()>& fn, QuestHandle h) {
  try {
    fn();
  } catch (const std::exception& e) {
    ErrorLog("[GlobalTimerQuest] quest ", h, " threw: ", e.what());
  } catch (...) {
    ErrorLog("[GlobalTimerQuest] quest ", h, " threw an unknown exception");
  }
}

void GlobalTimerQuest::Cancel(QuestHandle h) {
  if (h == 0) return;
  if (h == firing_) {
    firing_cancelled_ = true;
    return;
  }
  quests_.erase(h);
}

bool GlobalTimerQuest::Pending(QuestHandle h) const {
  if (h == 0 || (h == firing_ && firing_cancelled_)) return false;
  return quests_.count(h) > 0;
}

void GlobalTimerQuest::Update() {
  if (updating_) return;
  updating_ = true;
  const double now = Status::NowTime;
  const long long frame = Status::FrameCount;
  std::vector<HeapItem> later;  // due, but added in this frame: they wait for the next one
  while (!heap_.empty() && heap_.top().due <= now) {
    HeapItem item = heap_.top();
    heap_.pop();
    auto it = quests_.find(item.h);
    if (it == quests_.end() || it->second.due != item.due) continue;  // cancelled or stale
    if (it->second.added_frame >= frame) {
      later.push_back(item);
      continue;
    }
    Quest& q = it->second;
    if (q.times_left == 1) {
      std::function<void()> fn = std::move(q.fn);
      quests_.erase(it);
      Call(fn, item.h);
      continue;
    }
    if (q.times_left > 0) --q.times_left;
    q.due = now + q.interval;
    q.added_frame = frame;  // a repeat never runs twice in one frame
    heap_.push({q.due, next_seq_++, item.h});
    // Called in place; a cancel from inside the callback is deferred until it returns. Map
    // nodes do not move when other quests are added meanwhile.
    firing_ = item.h;
    firing_cancelled_ = false;
    Call(q.fn, item.h);
    firing_ = 0;
    if (firing_cancelled_) quests_.erase(item.h);
    firing_cancelled_ = false;
  }
  for (const auto& item : later) heap_.push(item);
  updating_ = false;
}
