#include "game/mounts/mounts_data.h"

#include "config/tables/item_config.h"
#include "game/bag/item_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

bool MountsData::IsOpenRideEquip() const {
  if (!ride_hole || general_mount_level == 0 || !RoleData::Instance) return false;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::vector<int32_t>& need = ride_hole->CircleLevels;
  const int64_t circle = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  return open_day >= ride_hole->OpenServerDays && circle >= (need.size() > 0 ? need[0] : 0) &&
         level >= (need.size() > 1 ? need[1] : 0);
}

int MountsData::GetRideEquipPosByItemId(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || !ItemData::GetIsRideEquipType(cfg->type)) return -1;
  return cfg->type - ItemType::itRideEquipArmor + 1;
}
