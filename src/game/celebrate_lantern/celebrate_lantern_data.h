#pragma once
// CelebrateLanternData: the lantern celebration as its last state message reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class CelebrateLanternData {
 public:
  bool IsActOpen() const { return nState == 1; }

  int nState = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::CelebrateLanternView, [this] { return IsActOpen(); }};
};
