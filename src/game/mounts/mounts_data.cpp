#include "game/mounts/mounts_data.h"

#include "config/tables/item_config.h"
#include "config/tables/item_tables.h"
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
  // Read from the item table itself: the bag's item display reads the mounts, so the mounts do
  // not ask the bag.
  const ItemConfigRecord* cfg = FindItemRow(item_id);
  if (!cfg || cfg->type < ItemType::itRideEquipArmor || cfg->type > ItemType::itRideEquipShoe) return -1;
  return cfg->type - ItemType::itRideEquipArmor + 1;
}

std::optional<MagicMountRow> MountsData::GetMagicDataByItemId(int item_id) const {
  for (const MagicMountRow& r : magic_list_)
    if (r.showIcon == item_id) return r;
  return std::nullopt;
}

std::tuple<int, bool, bool> MountsData::GetIsMountChangeByJob(int mount_id, std::optional<int> sex) {
  const ClientRideRow* row = nullptr;
  if (ClientRideConfig)
    if (auto it = ClientRideConfig->find(mount_id); it != ClientRideConfig->end()) row = &it->second;
  if (!row || !row->isTwoRole) return {mount_id, false, false};
  const int s = sex ? *sex : RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  return {row->id + (s == 1 ? 1 : 0), row->isBigAnimPath.value_or(false), row->nIsNeedScale.value_or(false)};
}
