#include "game/ghost_equipment/ghost_equipment_data.h"

#include "config/server/blood_boss_tables.h"
#include "runtime/models/role_data.h"

bool GhostEquipmentData::GetIsOpenBlood() const {
  const int64_t need_level = BloodVesselConfig ? BloodVesselConfig->openLv : 0;
  const int64_t need_circle = BloodVesselConfig ? BloodVesselConfig->needCircle : 0;
  if (!RoleData::Instance) return need_level <= 0 && need_circle <= 0;
  return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= need_level &&
         RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= need_circle;
}
