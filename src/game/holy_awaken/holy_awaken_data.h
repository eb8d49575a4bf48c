#pragma once
// HolyAwakenData: the holy awakening as the last SCHolyAwakenInfo reported it (closed before any).
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class HolyAwakenData {
 public:
  bool IsOpen() const { return isOpen == 1; }

  int isOpen = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::HolyAwakenView, [this] { return IsOpen(); }};
};
