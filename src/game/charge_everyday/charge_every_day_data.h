#pragma once
// ChargeEveryDayData: the daily-recharge feature's first-login flag (0 at start; the feature
// sets it).
class ChargeEveryDayData {
 public:
  int GetIsFirstLogin() const { return is_first_login; }
  int is_first_login = 0;
};
