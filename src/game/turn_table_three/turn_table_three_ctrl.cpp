/*
 * Constructs the controller, handing Singleton the instance and a double-creation message.
 */
#include "game/turn_table_three/turn_table_three_ctrl.h"

TurnTableThreeCtrl::TurnTableThreeCtrl()
    : Singleton(this, "[TurnTableThreeCtrl] Attemp to create a singleton twice !") {}
