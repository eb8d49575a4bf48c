#pragma once
// OperateActivityData: whether the operation activity window is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetOperateActivityIsOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class OperateActivityData {
 public:
  bool GetOperateActivityIsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::OperateActivityView, [this] { return GetOperateActivityIsOpen(); }};
};
