/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/openservice_carnival/openservice_carnival_ctrl.h"

OpenserviceCarnivalCtrl::OpenserviceCarnivalCtrl()
    : Singleton(this, "[OpenserviceCarnivalCtrl] Attemp to create a singleton twice !") {}
