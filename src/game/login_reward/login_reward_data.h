#pragma once
// LoginRewardData: the seven-day login reward. `is_receive_all` is false at start; each recount
// sets it when every day up to the cumulative login-day count is taken and the flag list holds
// no later day. The gate opens the window while some day is still unclaimed.
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class LoginRewardData {
 public:
  // Recounts `is_receive_all`; becoming true closes the window, any change re-lays the HUD.
  void RecountReceiveAll();

  bool is_receive_all = false;
  int login_day_count = 0;      // cumulative login days
  std::vector<int> day_flags;   // per day from day 1; 1 taken

 private:
  FunOpenCheck fun_open_check_{ViewName::LoginReward, [this] { return !is_receive_all; }};
};
