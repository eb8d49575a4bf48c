#pragma once
// ProgressBar2: a ProgressBar whose every animated move takes the whole total time, however far
// it goes, on a named countdown of the countdown manager ("progressbar<n>", n counted over all
// such bars), ticking every 0.01 s. A move of at most one percent is not animated: the bar ends
// where it is asked to at once. A new move or a stop removes the bar's running countdown first,
// so one bar never runs two animations.
#include <string>

#include "runtime/ui/progress_bar.h"

class ProgressBar2 : public ProgressBar {
 public:
  ProgressBar2() = default;
  ~ProgressBar2();
  // The target becomes percent; animated (with a total time above 0) it runs there, else the bar
  // shows it at once. The third argument is not read.
  void SetPercent(float percent, bool animate = true, bool unused = false);
  void StartTween();
  // Ends a running animation with the bar at its target.
  void StopTween();
  bool IsTweening() const { return !countdown_key_.empty(); }

 private:
  void ShowAt(float percent);
  void TweenStep(double elapse, double duration);
  void RemoveCountDown();
  float start_ = 0;
  float distance_ = 0;
  std::string countdown_key_;
};
