#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/setting/setting_data.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  SettingCtrl();
  SettingData* data() { return data_.get(); }

 private:
  std::unique_ptr<SettingData> data_;
};
