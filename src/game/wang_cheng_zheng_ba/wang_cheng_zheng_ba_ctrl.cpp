/*
 * Constructs the controller, passing Singleton the instance and a double-creation message.
 */
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_ctrl.h"

WangChengZhengBaCtrl::WangChengZhengBaCtrl()
    : Singleton(this, "[WangChengZhengBaCtrl] Attemp to create a singleton twice !") {}
