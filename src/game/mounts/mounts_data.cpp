#include "game/mounts/mounts_data.h"

#include "runtime/models/role_data.h"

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
