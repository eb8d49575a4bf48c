#include "game/god_equip/god_equip_ctrl.h"

GodEquipCtrl::GodEquipCtrl() : Singleton(this, "[GodEquipCtrl]:Attempt to create singleton twice!") {}
