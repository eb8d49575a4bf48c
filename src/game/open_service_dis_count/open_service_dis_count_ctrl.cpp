/*
 * Passes the controller and its duplicate-creation message to the Singleton base.
 */
#include "game/open_service_dis_count/open_service_dis_count_ctrl.h"

OpenServiceDisCountCtrl::OpenServiceDisCountCtrl()
    : Singleton(this, "[OpenServiceDisCountCtrl] Attemp to create a singleton twice !") {}
