#include "game/god_packet/god_packet_data.h"

#include "runtime/models/role_data.h"

int GodPacketData::GetStateByIndex(int index) const {
  if (index < 1 || index > static_cast<int>(packs.size())) return kLocked;
  const Pack& p = packs[index - 1];
  if (p.claimed) return kClaimed;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  return level < p.level ? kLocked : kClaimable;
}
