/*
 * Constructs the controller, supplying Singleton with the instance and a double-creation message.
 */
#include "game/wear/wear_ctrl.h"

WearCtrl::WearCtrl() : Singleton(this, "[WearCtrl] Attemp to create a singleton twice !") {}
