/*
 * The constructor only claims the singleton and subscribes to nothing.
 */
#include "game/xu_yuan/xu_yuan_ctrl.h"

XuYuanCtrl::XuYuanCtrl() : Singleton(this, "[XuYuanCtrl] Attemp to create a singleton twice !") {}
