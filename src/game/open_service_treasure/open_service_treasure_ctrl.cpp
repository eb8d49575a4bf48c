/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/open_service_treasure/open_service_treasure_ctrl.h"

OpenServiceTreasureCtrl::OpenServiceTreasureCtrl()
    : Singleton(this, "[OpenServiceTreasureCtrl] Attemp to create a singleton twice !") {}
