#pragma once
#include "game/common/base_controller.h"
#include "game/setting/setting_data.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  SettingCtrl();

 private:
  SettingData data_;
};
