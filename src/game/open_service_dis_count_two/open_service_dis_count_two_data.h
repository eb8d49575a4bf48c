#pragma once
// OpenServiceDisCountTwoData: whether the second open-server discount is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsOpenInfo for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class OpenServiceDisCountTwoData {
 public:
  bool GetIsOpenInfo(int /*icon_type*/ = 1) const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::OpenServiceDisCountViewTwo, [this] { return GetIsOpenInfo(); }};
};
