#pragma once
// Activity_rechargeData: whether the recharge activity is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsActivityOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class Activity_rechargeData {
 public:
  bool GetIsActivityOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::Activity_rechargeView, [this] { return GetIsActivityOpen(); }};
};
