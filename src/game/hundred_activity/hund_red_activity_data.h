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
  // The sub-activity type of the celebration's cloud-purchase lottery, as its server table
  // names it; the table does not ship yet, so it is 0 (every sub-activity).
  int GetLotteryType() const { return 0; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::HundRedActivityView, [this] { return GetIsOpen(); }};
};
