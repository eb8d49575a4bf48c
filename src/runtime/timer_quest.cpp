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
  if (spare_.empty()) {
    quests_.emplace(h, std::move(q));
  } else {
    QuestMap::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = h;
    node.mapped() = std::move(q);
    quests_.insert(std::move(node));
  }
  return h;
}

std::function<void()> GlobalTimerQuest::Release(QuestMap::iterator it) {
  QuestMap::node_type node = quests_.extract(it);
  std::function<void()> fn = std::move(node.mapped().fn);
  node.mapped().fn = nullptr;
  // Enough for the timers of a busy frame; beyond it nodes are freed as before.
  static constexpr size_t kMaxSpare = 256;
  if (spare_.size() < kMaxSpare) spare_.push_back(std::move(node));
  return fn;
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
  auto it = quests_.find(h);
  if (it == quests_.end()) return;
  // The callback's captures are destroyed here, after the quest left the map: a destructor
  // that cancels other quests finds a consistent map.
  std::function<void()> fn = Release(it);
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
  std::vector<HeapItem>& later = later_;  // due, but added in this frame: they wait for the next one
  later.clear();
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
      std::function<void()> fn = Release(it);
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
    if (firing_cancelled_) {
      auto fired = quests_.find(item.h);
      if (fired != quests_.end()) std::function<void()> fn = Release(fired);
    }
    firing_cancelled_ = false;
  }
  for (const auto& item : later) heap_.push(item);
  later.clear();
  updating_ = false;
}
