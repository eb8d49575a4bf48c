/*
 * Creates the protection settings model with the controller and frees it in the destructor body.
 */
#include "game/setting_protect/setting_protect_ctrl.h"

SettingProtectCtrl::SettingProtectCtrl()
    : Singleton(this, "[SettingProtectCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<SettingProtectData>()) {}

SettingProtectCtrl::~SettingProtectCtrl() { data_.reset(); }
