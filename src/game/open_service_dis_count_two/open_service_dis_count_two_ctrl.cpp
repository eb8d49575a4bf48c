/*
 * Passes the controller and its duplicate-creation message to the Singleton base.
 */
#include "game/open_service_dis_count_two/open_service_dis_count_two_ctrl.h"

OpenServiceDisCountTwoCtrl::OpenServiceDisCountTwoCtrl()
    : Singleton(this, "[OpenServiceDisCountTwoCtrl] Attemp to create a singleton twice !") {}
