#pragma once
#include "game/common/base_controller.h"

class SettingProtectCtrl : public BaseController, public Singleton<SettingProtectCtrl> {
 public:
  SettingProtectCtrl();
};
