#pragma once
#include "game/common/base_controller.h"

class RoleShowSettingCtrl : public BaseController, public Singleton<RoleShowSettingCtrl> {
 public:
  RoleShowSettingCtrl();
};
