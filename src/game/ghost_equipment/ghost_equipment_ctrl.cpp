#include "game/ghost_equipment/ghost_equipment_ctrl.h"

GhostEquipmentCtrl::GhostEquipmentCtrl() : Singleton(this, "[GhostEquipmentCtrl]:Attempt to create singleton twice!") {}
