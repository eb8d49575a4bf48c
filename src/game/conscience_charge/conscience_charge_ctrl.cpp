#include "game/conscience_charge/conscience_charge_ctrl.h"

ConscienceChargeCtrl::ConscienceChargeCtrl()
    : Singleton(this, "[ConscienceChargeCtrl] Attemp to create a singleton twice !") {}
