#pragma once
// DragonBoatFestivalData: whether the dragon boat festival is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsGragonBoatOpen for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class DragonBoatFestivalData {
 public:
  bool GetIsGragonBoatOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::DragonBoatFestivalView, [this] { return GetIsGragonBoatOpen(); }};
};
