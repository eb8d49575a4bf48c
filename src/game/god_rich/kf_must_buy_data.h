#pragma once
// KFMustBuyData: the open-server must-buy gift. It shows while its icon bit is on and some gift
// of its table is unbought (the bought bits are the director-gift word of its type). While the
// bit is on and this role's device flag is not set, each ask also opens the first-time tip.
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class KFMustBuyData {
 public:
  bool IsOpen();
  // The device flag's key: the platform name, "gmmust_open_flag" and the role's id.
  static std::string OpenFlagKey();

  std::vector<bool> gift_bought;  // by gift of the must-buy table

 private:
  FunOpenCheck fun_open_check_{ViewName::MustBuyView, [this] { return IsOpen(); }};
};
