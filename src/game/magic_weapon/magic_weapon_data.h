#pragma once
// MagicWeaponData: whether the magic-weapon purchase is offered: false at start; the weapon's
// information and the level handler set it while the gift is unbought and the role reaches the
// weapon's opening level, and clear it once the gift is bought.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class MagicWeaponData {
 public:
  bool GetIsOpenBuy() const { return is_open_buy; }

  bool is_open_buy = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::MagicWeaponBuy, [this] { return GetIsOpenBuy(); }};
};
