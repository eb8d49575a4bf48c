#pragma once
// FaBaoGiftData: the magic-treasure gift pack as the last SCFabaoGiftInfoAndData reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FaBaoGiftData {
 public:
  bool IsOpen() const { return nState > 0; }
  // The gift's bought count (0: not bought).
  int GetCurgrade() const { return nCurgrade; }
  // The bought gift has been used.
  bool IsUseCount() const { return nUseCount > 0; }

  int nState = 0;
  int nCurgrade = 0;
  int nUseCount = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::FaBaoGift, [this] { return IsOpen(); }};
};
