#include "game/setting_protect/setting_protect_ctrl.h"

SettingProtectCtrl::SettingProtectCtrl() : Singleton(this, "SettingProtectCtrl") {}
