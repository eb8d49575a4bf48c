#include "game/continu_recharge/continu_recharge_ctrl.h"

ContinuRechargeCtrl::ContinuRechargeCtrl()
    : Singleton(this, "[ContinuRechargeCtrl] Attemp to create a singleton twice !") {}
