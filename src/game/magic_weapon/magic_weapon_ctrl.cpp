#include "game/magic_weapon/magic_weapon_ctrl.h"

MagicWeaponCtrl::MagicWeaponCtrl() : Singleton(this, "[MagicWeaponCtrl] Attemp to create a singleton twice !") {}
