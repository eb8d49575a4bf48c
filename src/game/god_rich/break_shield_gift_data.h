#pragma once
// BreakShieldGiftData: the break-shield gift, bought in stages. It shows while a stage is left
// to buy: with its icon bit on, or else once the role's level and the open-server day reach the
// limits of the function-icon table.
#include <utility>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BreakShieldGiftData {
 public:
  bool IsOpen() const;
  // (the first unbought stage from 1, true), or (1, false) when every stage is bought.
  std::pair<int, bool> GetCurChargeState() const;

  std::vector<bool> stage_bought;
  int cur_stage = 1;
  int limit_level = 0;     // of the function-icon table
  int limit_open_day = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::BreakShieldGift, [this] { return IsOpen(); }};
};
