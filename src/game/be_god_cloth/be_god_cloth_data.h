#pragma once
// BeGodClothData: the be-god-cloth feature's first-login flag (1 at start) and its four award
// states as the server reports them; the appearance event's time left and award bits. The event
// shows while it runs, some award is untaken and the role has recharged.
#include <array>
#include <cstdint>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BeGodClothData {
 public:
  int GetIsFirstLogin() const { return is_first_login; }
  // 1 when all four award states are 1, else 0.
  int GetFirstChargeRemindNum() const {
    for (int s : award_states)
      if (s != 1) return 0;
    return 1;
  }

  bool BeGodOpen() const;

  int is_first_login = 1;
  std::array<int, 4> award_states{};
  int64_t time_left = 0;
  int award_bit_state = 0;  // 31: all five awards taken

 private:
  FunOpenCheck fun_open_check_{ViewName::BeGodClothView, [this] { return BeGodOpen(); }};
};
