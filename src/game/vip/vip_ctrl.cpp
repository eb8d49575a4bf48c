#include "game/vip/vip_ctrl.h"

VipCtrl::VipCtrl() : Singleton(this, "[VipCtrl] Attemp to create a singleton twice !") {}
