#include "game/xianjian/xianjian_ctrl.h"

XianjianCtrl::XianjianCtrl() : Singleton(this, "[XianjianCtrl] Attemp to create a singleton twice !") {}
