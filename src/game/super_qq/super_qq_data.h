#pragma once
// SuperQQData: the super-member offer's availability (off until its own state handling sets it)
// and the account's total charged amount, which the function-opening gate's charge rule reads
// (0 until known).
#include <cstdint>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class SuperQQData {
 public:
  bool GetIsOpenSuperQQ() const { return is_open; }
  int64_t GetChargeMoney() const { return charge_money; }

  bool is_open = false;
  int64_t charge_money = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::SuperQQ, [this] { return GetIsOpenSuperQQ(); }};
  fun_open_checks::ChargeSource charge_source_{[this] { return GetChargeMoney(); }};
};
