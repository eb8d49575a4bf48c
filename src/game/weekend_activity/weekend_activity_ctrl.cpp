/*
 * Constructs the controller, handing Singleton the instance and a double-creation message.
 */
#include "game/weekend_activity/weekend_activity_ctrl.h"

WeekendActivityCtrl::WeekendActivityCtrl()
    : Singleton(this, "[WeekendActivityCtrl] Attemp to create a singleton twice !") {}
