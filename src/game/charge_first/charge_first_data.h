#pragma once
// The model of ChargeFirstCtrl; the controller replaces it by a new, empty one on reset. It
// keeps the first-login flag (1 until the feature shows itself once) and which day awards can
// be taken now; and, from the last first-recharge information, the charge flag (0 before any
// recharge, 2 once the offer is over) and the three day awards' states (1 taken).
#include <algorithm>
#include <array>
#include <vector>

#include "game/common/function_icon_flag.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ChargeFirstData {
 public:
  ChargeFirstData() = default;
  int GetIsFirstLogin() const { return is_first_login; }
  // Above 0 while a day award can be taken: the number of such awards.
  int GetFirstChargeRemindNum() const {
    return static_cast<int>(std::count(day_award_can_take.begin(), day_award_can_take.end(), true));
  }

  int GetChargeFlags() const { return charge_flag; }
  // False once the first-recharge offer is over.
  bool GetFirstChargeIconOpen() const { return charge_flag != 2; }
  // The icon bit is on and not all three day awards are taken.
  bool IsChargeFirstOpen() const {
    return IsFunctionIconOpen(FunctionIconFlag::FIFFirstCharge) &&
           !std::all_of(day_award_status.begin(), day_award_status.end(), [](int s) { return s == 1; });
  }

  int is_first_login = 1;
  std::vector<bool> day_award_can_take;
  int charge_flag = 0;
  std::array<int, 3> day_award_status{};

 private:
  FunOpenCheck fun_open_check_{ViewName::ChargeFirst, [this] { return IsChargeFirstOpen(); }};
};
