#include "game/setting/setting_ctrl.h"

SettingCtrl::SettingCtrl() : Singleton(this, "SettingCtrl"), data_(std::make_unique<SettingData>()) {}
