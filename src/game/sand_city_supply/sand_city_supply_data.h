#pragma once
// SandCitySupplyData: the sand-city supply's system state, 1 while it is open (0 until its own
// state handling sets it); the gate opens its window while the state is 1.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class SandCitySupplyData {
 public:
  int IsSysOpen() const { return sys_open; }

  int sys_open = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::SandCitySupply, [this] { return IsSysOpen() == 1; }};
};
