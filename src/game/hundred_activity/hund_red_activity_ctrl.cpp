#include "game/hundred_activity/hund_red_activity_ctrl.h"

HundRedActivityCtrl::HundRedActivityCtrl()
    : Singleton(this, "[HundRedActivityCtrl] Attemp to create a singleton twice !") {}
