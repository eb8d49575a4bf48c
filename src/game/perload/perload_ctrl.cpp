/*
 * Counts announced loads against finished ones and reports the share as a whole percentage.
 * Tickets keep growing from scene to scene, so a late report from an earlier scene matches no
 * current load.
 */
#include "game/perload/perload_ctrl.h"

PerloadCtrl::PerloadCtrl() : Singleton(this, "[PerloadCtrl] Attemp to create a singleton twice !") {}

int PerloadCtrl::GetPercent() const {
  if (loads_.empty()) return 0;
  // Integer division rounds down: 1 of 3 gives 33, and 100 appears only when all are done.
  return done_ * 100 / static_cast<int>(loads_.size());
}

void PerloadCtrl::BeginLoads() {
  // With tickets 1 to 3 handed out, the base moves from 1 to 4; a late ticket 2 then gives index
  // -2 in LoadDone and is ignored.
  first_ticket_ += static_cast<int>(loads_.size());
  loads_.clear();
  done_ = 0;
  // Whoever follows the count sees it start again.
  if (PercentFn cb = callback_) cb(0);
}

int PerloadCtrl::AddLoad(std::string what) {
  loads_.push_back({std::move(what), false});
  return first_ticket_ + static_cast<int>(loads_.size()) - 1;
}

void PerloadCtrl::LoadDone(int ticket) {
  const int i = ticket - first_ticket_;
  if (i < 0 || i >= static_cast<int>(loads_.size()) || loads_[static_cast<size_t>(i)].done) return;
  loads_[static_cast<size_t>(i)].done = true;
  ++done_;
  DebugLog("[PerloadCtrl] loaded ", loads_[static_cast<size_t>(i)].what, " (", done_, "/", loads_.size(), ")");
  // A copy: the callback may set another one.
  if (PercentFn cb = callback_) cb(GetPercent());
}
