#pragma once
// LuckyTurntableData: the lucky turntable as the last SCLuckyTurntableInfo reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class LuckyTurntableData {
 public:
  bool GetActOpenState() const { return openFlag == 1; }

  int openFlag = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::LuckyTurntableView, [this] { return GetActOpenState(); }};
};
