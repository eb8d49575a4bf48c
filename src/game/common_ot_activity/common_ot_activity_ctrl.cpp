#include "game/common_ot_activity/common_ot_activity_ctrl.h"

CommonOTActivityCtrl::CommonOTActivityCtrl()
    : Singleton(this, "[CommonOTActivityCtrl]:Attempt to create singleton twice!") {}
