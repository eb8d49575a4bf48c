#pragma once
// SandCitySupplyData: the sand-city supply's system state, 1 while it is open (0 until its own
// state handling sets it); the gate opens its window while the state is 1. Its buff (off, bonus 0
// until its own handling sets them) adds its bonus, in percent, to the companion's paralysis.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class SandCitySupplyData {
 public:
  int IsSysOpen() const { return sys_open; }
  bool IsBuffWorking() const { return buff_working; }
  int GetBuffWorkingNum() const { return buff_working_num; }

  int sys_open = 0;
  bool buff_working = false;
  int buff_working_num = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::SandCitySupply, [this] { return IsSysOpen() == 1; }};
};
