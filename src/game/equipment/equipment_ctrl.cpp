#include "game/equipment/equipment_ctrl.h"

#include "game/equipment/equipment_data.h"

EquipmentCtrl::EquipmentCtrl() : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!"), data_(std::make_unique<EquipmentData>()) {}

EquipmentCtrl::~EquipmentCtrl() = default;
