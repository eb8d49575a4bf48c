/*
 * Passes the controller and its duplicate-creation message to the Singleton base.
 */
#include "game/open_server_gift/open_server_gift_ctrl.h"

OpenServerGiftCtrl::OpenServerGiftCtrl()
    : Singleton(this, "[OpenServerGiftCtrl] Attemp to create a singleton twice !") {}
