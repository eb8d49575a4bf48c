#include "game/setting/setting_ctrl.h"

SettingCtrl::SettingCtrl() : Singleton(this, "[SettingCtrl] Attemp to create a singleton twice !") {}
