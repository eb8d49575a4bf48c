#pragma once
// HeavenTreasureData: the heaven-treasure draw is open when the end time of its last state
// message had not passed when the message arrived; a state that arrives already ended closes
// the window.
#include <cstdint>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class HeavenTreasureData {
 public:
  bool GetIsOpen() const { return is_open; }
  // end_time in the server's message time unit.
  void SetTreasureState(int64_t end_time);

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::HeavenTreasureView, [this] { return GetIsOpen(); }};
};
