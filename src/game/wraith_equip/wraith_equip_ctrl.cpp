/*
 * Constructs the controller, giving Singleton the instance and a double-creation message.
 */
#include "game/wraith_equip/wraith_equip_ctrl.h"

WraithEquipCtrl::WraithEquipCtrl() : Singleton(this, "[WraithEquipCtrl] Attemp to create a singleton twice !") {}
