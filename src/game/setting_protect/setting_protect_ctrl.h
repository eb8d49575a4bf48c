/*
 * Owns the protection settings model for as long as the controller lives; GetData lends a pointer
 * that callers must not delete.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/setting_protect/setting_protect_data.h"

class SettingProtectCtrl : public BaseController, public Singleton<SettingProtectCtrl> {
 public:
  SettingProtectCtrl();
  ~SettingProtectCtrl() override;
  SettingProtectData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<SettingProtectData> data_;
};
