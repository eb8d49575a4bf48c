/*
 * Constructs the controller, supplying Singleton with the instance and a double-creation message.
 */
#include "game/wing_new/wing_new_ctrl.h"

WingNewCtrl::WingNewCtrl() : Singleton(this, "[WingNewCtrl] Attemp to create a singleton twice !") {}
