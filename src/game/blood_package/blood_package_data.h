#pragma once
// BloodPackageData: the blood-pack offer's open flag: set by a non-zero SCBloodPackageActState
// state, cleared by state 0 (which also closes the window) or once a buy flag reports the pack
// bought; false at start.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BloodPackageData {
 public:
  bool GetIsOpen() const { return is_open; }
  void SetActState(int nState);
  void SetBuyFlag(int flag);

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::BloodPackageView, [this] { return GetIsOpen(); }};
};
