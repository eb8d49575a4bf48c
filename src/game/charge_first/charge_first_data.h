#pragma once
// The model of ChargeFirstCtrl; the controller replaces it by a new, empty one on reset. It
// keeps the first-login flag (1 until the feature shows itself once) and which day awards can
// be taken now.
#include <algorithm>
#include <vector>

class ChargeFirstData {
 public:
  ChargeFirstData() = default;
  int GetIsFirstLogin() const { return is_first_login; }
  // Above 0 while a day award can be taken: the number of such awards.
  int GetFirstChargeRemindNum() const {
    return static_cast<int>(std::count(day_award_can_take.begin(), day_award_can_take.end(), true));
  }

  int is_first_login = 1;
  std::vector<bool> day_award_can_take;
};
