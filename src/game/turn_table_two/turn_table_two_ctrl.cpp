/*
 * Constructs the controller, giving Singleton the instance and a double-creation message.
 */
#include "game/turn_table_two/turn_table_two_ctrl.h"

TurnTableTwoCtrl::TurnTableTwoCtrl() : Singleton(this, "[TurnTableTwoCtrl] Attemp to create a singleton twice !") {}
