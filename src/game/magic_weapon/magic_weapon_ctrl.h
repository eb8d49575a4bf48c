#pragma once
#include "game/common/base_controller.h"

class MagicWeaponCtrl : public BaseController, public Singleton<MagicWeaponCtrl> {
 public:
  MagicWeaponCtrl();
};
