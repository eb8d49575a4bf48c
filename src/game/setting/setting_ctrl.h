#pragma once
#include "game/common/base_controller.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  SettingCtrl();
};
