/*
 * Drives the per-frame updates of registered objects. An add outside a frame goes straight to its
 * sorted place, while one made during Update waits in pending_ and is merged when the loop ends. A
 * removal blanks the entry's pointer rather than erasing it, so the running loop's indices hold,
 * and MergePending drops the blanks after the loop.
 */
#include "runtime/runner.h"

#include <algorithm>
#include <exception>

#include "base/log.h"

RunObj::~RunObj() {
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
}

Runner::Runner() : Singleton(this, "[Runner] Attempt to create a singleton twice!") {}

Runner::~Runner() = default;

void Runner::AddRunObj(RunObj* obj, int priority) {
  if (!obj || !members_.insert(obj).second) return;
  Entry e{obj, priority, next_seq_++};
  if (updating_) {
    pending_.push_back(e);
    return;
  }
  // The new seq is the highest, so the entry lands behind those of equal priority: a 4 added to 1,
  // 4, 8 goes in just before the 8.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.seq < b.seq;
  });
  entries_.insert(pos, e);
}

bool Runner::IsRunning(RunObj* obj) const { return members_.count(obj) > 0; }

void Runner::RemoveRunObj(RunObj* obj) {
  // An object in members_ has one live entry, in one of the two lists, so the search can stop at
  // the first match.
  if (!obj || members_.erase(obj) == 0) return;
  for (auto* list : {&entries_, &pending_}) {
    for (auto& e : *list) {
      if (e.obj == obj) {
        e.obj = nullptr;
        has_holes_ = true;
        return;
      }
    }
  }
}

void Runner::MergePending() {
  if (has_holes_) {
    std::erase_if(entries_, [](const Entry& e) { return e.obj == nullptr; });
    std::erase_if(pending_, [](const Entry& e) { return e.obj == nullptr; });
    has_holes_ = false;
  }
  if (pending_.empty()) return;
  entries_.insert(entries_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.seq < b.seq;
  });
}

void Runner::Update(double now_time, double elapse_time) {
  if (updating_) return;
  updating_ = true;
  // Index loop: entries_ does not change size while updating (adds go to pending_).
  for (size_t i = 0; i < entries_.size(); ++i) {
    RunObj* obj = entries_[i].obj;
    if (!obj) continue;
    try {
      obj->Update(now_time, elapse_time);
    } catch (const std::exception& e) {
      ErrorLog("[Runner] run object update threw: ", e.what());
    } catch (...) {
      ErrorLog("[Runner] run object update threw an unknown exception");
    }
  }
  updating_ = false;
  MergePending();
}
