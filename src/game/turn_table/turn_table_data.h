#pragma once
// TurnTableData: whether the turntable is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks IsOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class TurnTableData {
 public:
  bool IsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::TurnTable, [this] { return IsOpen(); }};
};
