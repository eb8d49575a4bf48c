#pragma once
// FathersDayData: whether the father's day activity is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks IsActOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FathersDayData {
 public:
  bool IsActOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::FathersDay, [this] { return IsActOpen(); }};
};
