#include "game/charge_first/charge_first_ctrl.h"

ChargeFirstCtrl::ChargeFirstCtrl() : Singleton(this, "[ChargeFirstCtrl] Attemp to create a singleton twice !") {}
