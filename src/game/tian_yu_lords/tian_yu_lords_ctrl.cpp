/*
 * The constructor claims the single-instance slot and does no other setup.
 */
#include "game/tian_yu_lords/tian_yu_lords_ctrl.h"

TianYuLordsCtrl::TianYuLordsCtrl() : Singleton(this, "[TianYuLordsCtrl] Attemp to create a singleton twice !") {}
