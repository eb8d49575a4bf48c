/*
 * Keeps waiting steps in order and runs a few on each call of the quest, which AddStep starts and
 * StopWhenEmpty ends.
 */
#include "runtime/ui/step_pool.h"

#include <algorithm>

StepPool& StepPool::Instance() {
  static StepPool pool;
  return pool;
}

bool StepPool::AddStep(const void* key, std::function<void()> step) {
  if (!GlobalTimerQuest::Instance) return false;
  // The step already waiting is kept and the new one dropped; the answer is still true, so the
  // caller does not build at once.
  if (IsQueued(key)) return true;
  waiting_.push_back({key, std::move(step)});
  if (!quest_.pending()) quest_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([] { StepPool::Instance().RunSteps(); }, 0));
  return true;
}

void StepPool::DelStep(const void* key) {
  std::erase_if(waiting_, [key](const Waiting& w) { return w.key == key; });
  // Removing the last waiting step also ends the quest.
  StopWhenEmpty();
}

bool StepPool::IsQueued(const void* key) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [key](const Waiting& w) { return w.key == key; });
}

void StepPool::RunSteps() {
  for (int k = 0; k < kStepPerFrame && !waiting_.empty(); ++k) {
    // Out of the queue before it runs: the step may queue it again or drop other objects.
    Waiting next = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    next.step();
  }
  StopWhenEmpty();
}

void StepPool::StopWhenEmpty() {
  if (waiting_.empty()) quest_.Reset();
}
