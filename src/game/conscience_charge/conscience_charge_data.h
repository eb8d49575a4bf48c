#pragma once
// ConscienceChargeData: the red-packet recharge window, which never opens from the gate.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ConscienceChargeData {
 public:
  bool IsOpen() const { return false; }


 private:
  FunOpenCheck fun_open_check_{ViewName::ConscienceChargeView, [this] { return IsOpen(); }};
};
