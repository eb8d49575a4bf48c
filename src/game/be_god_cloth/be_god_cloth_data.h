#pragma once
// BeGodClothData: the be-god-cloth feature's first-login flag (1 at start) and its four award
// states as the server reports them.
#include <array>

class BeGodClothData {
 public:
  int GetIsFirstLogin() const { return is_first_login; }
  // 1 when all four award states are 1, else 0.
  int GetFirstChargeRemindNum() const {
    for (int s : award_states)
      if (s != 1) return 0;
    return 1;
  }

  int is_first_login = 1;
  std::array<int, 4> award_states{};
};
