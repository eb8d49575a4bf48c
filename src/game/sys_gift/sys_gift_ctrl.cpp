/*
 * Gives the singleton base its instance and message.
 */
#include "game/sys_gift/sys_gift_ctrl.h"

SysGiftCtrl::SysGiftCtrl() : Singleton(this, "[SysGiftCtrl] Attemp to create a singleton twice !") {}
