/*
 * Constructs the controller, giving Singleton the instance and a double-creation message.
 */
#include "game/welfare/welfare_ctrl.h"

WelfareCtrl::WelfareCtrl() : Singleton(this, "[WelfareCtrl] Attemp to create a singleton twice !") {}
