/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/powers_equip/powers_equip_ctrl.h"

PowersEquipCtrl::PowersEquipCtrl() : Singleton(this, "[PowersEquipCtrl] Attemp to create a singleton twice !") {}
