#pragma once
// ZhanLingData: whether the battle pass and the myth window is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ZhanLingData {
 public:
  bool GetIsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_zhan_ling_{ViewName::ZhanLing, [this] { return GetIsOpen(); }};
  FunOpenCheck fun_open_check_myth_view_{ViewName::MythView, [this] { return GetIsOpen(); }};
};
