#pragma once
// FaBaoGiftData: the magic-treasure gift pack as the last SCFabaoGiftInfoAndData reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FaBaoGiftData {
 public:
  bool IsOpen() const { return nState > 0; }

  int nState = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::FaBaoGift, [this] { return IsOpen(); }};
};
