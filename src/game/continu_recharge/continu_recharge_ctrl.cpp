#include "game/continu_recharge/continu_recharge_ctrl.h"

ContinuRechargeCtrl::ContinuRechargeCtrl() : Singleton(this, "ContinuRechargeCtrl") {}
