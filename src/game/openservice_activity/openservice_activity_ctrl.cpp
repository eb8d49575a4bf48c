/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/openservice_activity/openservice_activity_ctrl.h"

OpenserviceActivityCtrl::OpenserviceActivityCtrl()
    : Singleton(this, "[OpenserviceActivityCtrl] Attemp to create a singleton twice !") {}
