/*
 * Moves a bar to its target in a fixed time. StartTween records the start and the distance, and
 * the countdown's ticks have TweenStep interpolate between them. A non-empty `countdown_key_`
 * marks a running move.
 */
#include "runtime/ui/progress_bar2.h"

#include <algorithm>
#include <cmath>

#include "runtime/count_down.h"

namespace {
// Numbers the countdowns of every ProgressBar2, so two bars never share a key.
int g_progress_countdowns = 0;
constexpr double kTick = 0.01;
constexpr double kShortest = 0.1;  // seconds a move takes when the bar has no total time
}  // namespace

ProgressBar2::~ProgressBar2() { RemoveCountDown(); }

void ProgressBar2::SetPercent(float percent, bool animate, bool /*unused*/) {
  target_ = std::clamp(percent, 0.f, 100.f);
  if (animate && total_time_ > 0) {
    StartTween();
    return;
  }
  RemoveCountDown();
  ShowAt(target_);
}

void ProgressBar2::StartTween() {
  // A head its owner has hidden is shown again here, even if the move turns out too short to
  // animate.
  if (Node* head = GetHead(); head && !head->isVisible()) head->setVisible(true);
  start_ = GetCurPercent();
  distance_ = target_ - start_;
  if (std::fabs(distance_) <= 1) {
    StopTween();
    return;
  }
  const double duration = total_time_ > 0 ? total_time_ : kShortest;
  // Must come before the new key is stored, since the old key is the only handle on the running
  // countdown.
  RemoveCountDown();
  CountDownManager* cd = CountDownManager::Instance;
  if (!cd) {
    ShowAt(target_);
    return;
  }
  countdown_key_ = "progressbar" + std::to_string(++g_progress_countdowns);
  cd->AddCountDown(
      countdown_key_, [this](double elapse, double total) { TweenStep(elapse, total); },
      [this] {
        // Cleared first, so the update callback sees the move as ended and a new move it starts
        // keeps its key.
        countdown_key_.clear();
        ShowAt(target_);
      },
      CountDownManager::ClockNow() + duration, duration, kTick);
  PlaceHead();
}

void ProgressBar2::StopTween() {
  RemoveCountDown();
  ShowAt(target_);
}

void ProgressBar2::ShowAt(float percent) {
  if (LoadingBar* bar = GetView()) bar->setPercent(percent);
  PlaceHead();
  if (update_cb_) update_cb_(percent);
}

void ProgressBar2::TweenStep(double elapse, double duration) {
  // Starting at 20 with a distance of 60, 0.25 s of 0.5 s gives 50.
  const double f = duration > 0 ? std::clamp(elapse / duration, 0.0, 1.0) : 1.0;
  ShowAt(start_ + static_cast<float>(distance_ * f));
}

void ProgressBar2::RemoveCountDown() {
  if (countdown_key_.empty()) return;
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(countdown_key_);
  countdown_key_.clear();
}
