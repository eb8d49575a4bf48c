#pragma once
// RefiningExpData: whether the experience refining icon is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIconIsOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class RefiningExpData {
 public:
  bool GetIconIsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::RefiningExp, [this] { return GetIconIsOpen(); }};
};
