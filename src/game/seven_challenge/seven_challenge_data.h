#pragma once
// SevenChallengeData: whether the seven-day challenge is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class SevenChallengeData {
 public:
  bool GetIsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::SevenChallenge, [this] { return GetIsOpen(); }};
};
