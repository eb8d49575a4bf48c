#pragma once
// CrossRanKingData: the ranking carnival as the last SCCrossRanKingState reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class CrossRanKingData {
 public:
  bool GetIsOpen() const { return nState != 0; }

  int nState = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::CrossRanKingView, [this] { return GetIsOpen(); }};
};
