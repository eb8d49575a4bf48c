#include "game/role_show_setting/role_show_setting_ctrl.h"

RoleShowSettingCtrl::RoleShowSettingCtrl()
    : Singleton(this, "[RoleShowSettingCtrl] Attemp to create a singleton twice !") {}
