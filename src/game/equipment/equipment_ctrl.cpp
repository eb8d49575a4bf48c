#include "game/equipment/equipment_ctrl.h"

#include "game/equipment/equipment_data.h"
#include "runtime/event_types.h"

EquipmentCtrl::EquipmentCtrl()
    : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!"), data_(std::make_unique<EquipmentData>()) {
  level_change_ = std::make_shared<RoleData::AttrChangeFn>([](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) Fire(OtherEventType::EQUIP_COMPOSE);
  });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(level_change_);
}

EquipmentCtrl::~EquipmentCtrl() = default;
