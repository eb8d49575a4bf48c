#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/magic_weapon/magic_weapon_data.h"

class MagicWeaponCtrl : public BaseController, public Singleton<MagicWeaponCtrl> {
 public:
  MagicWeaponCtrl();
  std::unique_ptr<MagicWeaponData> data = std::make_unique<MagicWeaponData>();
};
