/*
 * Passes the controller and its duplicate-creation message to the Singleton base.
 */
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"

OpenServiceGrowUpGiftCtrl::OpenServiceGrowUpGiftCtrl()
    : Singleton(this, "[OpenServiceGrowUpGiftCtrl] Attemp to create a singleton twice !") {}
