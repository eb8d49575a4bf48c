/*
 * The constructor's one task is the singleton set-up.
 */
#include "game/sw_task/sw_task_ctrl.h"

SwTaskCtrl::SwTaskCtrl() : Singleton(this, "[SwTaskCtrl] Attemp to create a singleton twice !") {}
