#include "game/vip/vip_ctrl.h"

VipCtrl::VipCtrl() : Singleton(this, "VipCtrl") {}
