#include "game/equip/equip_sys_ctrl.h"

EquipSysCtrl::EquipSysCtrl() : Singleton(this, "[EquipSysCtrl]:Attempt to create singleton twice!") {}
