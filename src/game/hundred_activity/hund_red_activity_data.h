#pragma once
// HundRedActivityData: the hundred-server activity's open flag, false at start. Only the
// activity's state handler changes it (state 0 closes the window), and no message reaches that
// handler, so in this client the flag stays false.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class HundRedActivityData {
 public:
  bool GetIsOpen() const { return is_open; }
  void SetActState(int state);

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::HundRedActivityView, [this] { return GetIsOpen(); }};
};
