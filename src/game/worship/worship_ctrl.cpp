/*
 * Constructs the controller, handing Singleton the instance and a double-creation message.
 */
#include "game/worship/worship_ctrl.h"

WorshipCtrl::WorshipCtrl() : Singleton(this, "[WorshipCtrl] Attemp to create a singleton twice !") {}
