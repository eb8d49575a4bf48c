// EquipmentData: the imbue line.
#include "config/server/yu_ling_equip_table.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/role_data.h"

bool EquipmentData::IsShowYuLing() {
  if (!YuLingEquipConfig || !RoleData::Instance) return false;
  return YuLingTabShown(*YuLingEquipConfig, static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)),
                        static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
}
