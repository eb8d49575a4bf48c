#include "game/equip/equip_sys_ctrl.h"

#include "game/equipment/equipment_data.h"

EquipSysCtrl::EquipSysCtrl()
    : Singleton(this, "[EquipSysCtrl]:Attempt to create singleton twice!"), data_compose(std::make_unique<EquipmentData>()) {}

EquipSysCtrl::~EquipSysCtrl() = default;
