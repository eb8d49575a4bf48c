/*
 * Constructs the controller and sets it up as a singleton.
 */
#include "game/inner/inner_ctrl.h"

InnerCtrl::InnerCtrl() : Singleton(this, "[InnerCtrl] Attemp to create a singleton twice !") {}
