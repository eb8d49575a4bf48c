#pragma once
// RefiningExpData: whether the experience refining icon is available, and how many refinings are
// left now. Both stay off (0) until the feature's own state handling sets them; the
// function-opening gate asks GetIconIsOpen for its window, the legend road's jumps GetNowCount.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class RefiningExpData {
 public:
  bool GetIconIsOpen() const { return is_open; }
  int GetNowCount() const { return now_count; }

  bool is_open = false;
  int now_count = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::RefiningExp, [this] { return GetIconIsOpen(); }};
};
