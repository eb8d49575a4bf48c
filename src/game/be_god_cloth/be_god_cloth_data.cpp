#include "game/be_god_cloth/be_god_cloth_data.h"

#include <algorithm>

#include "game/charge_first/charge_first_ctrl.h"

bool BeGodClothData::BeGodOpen() const {
  const bool all_taken = std::all_of(award_states.begin(), award_states.end(), [](int s) { return s == 1; });
  if (time_left == 0 || award_bit_state == 31 || all_taken) return false;
  return ChargeFirstCtrl::Instance && ChargeFirstCtrl::Instance->GetData().GetChargeFlags() != 0;
}
