#include "game/equipment/equipment_ctrl.h"

EquipmentCtrl::EquipmentCtrl() : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!") {}
