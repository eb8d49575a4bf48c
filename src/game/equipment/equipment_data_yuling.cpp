// EquipmentData: the imbue line.
#include "config/server/yu_ling_equip_table.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/role_data.h"

bool EquipmentData::IsShowYuLing() {
  if (!YuLingEquipConfig || !RoleData::Instance) return false;
  const std::vector<int32_t>& open = YuLingEquipConfig->openlevel;
  if (open.size() < 2) return false;
  const int64_t circle = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  return circle >= open[0] && level >= open[1];
}
