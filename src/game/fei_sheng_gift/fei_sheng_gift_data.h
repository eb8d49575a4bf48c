#pragma once
// FeiShengGiftData: the ascension gift pack as the last SCFeiShengGiftInfoAndData reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FeiShengGiftData {
 public:
  bool IsOpen() const { return nState > 0; }

  int nState = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::FeiShengGift, [this] { return IsOpen(); }};
};
