/*
 * Works out each pack's state from the server's claim flags, the config table and the role's
 * current level. Nothing derived is stored, so a new message or level shows in the next query.
 * Flags are looked up by pack index, counted from 1, while levels come from the table's rows.
 */
#include "game/god_packet/god_packet_data.h"

#include <algorithm>
#include <cstddef>

#include "protocol/gift_pack_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

namespace {

int64_t PacketRoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

}  // namespace

GodPacketData::GodPacketData() : Singleton(this, "[GodPacketData] attempt to create singleton twice!") {}

void GodPacketData::SetPacketData(const SCGodPacketInfo& msg) {
  count = msg.count;
  packetInfo = msg.info;
}

const std::vector<GodPacketRow>& GodPacketData::GetPacketConfig() const {
  // A reference is returned, so the empty list must outlive the call.
  static const std::vector<GodPacketRow> kNone;
  return GodPacketConfig ? *GodPacketConfig : kNone;
}

const GodPacketRow* GodPacketData::GetPacketRow(int index) const {
  for (const GodPacketRow& r : GetPacketConfig())
    if (r.index == index) return &r;
  return nullptr;
}

bool GodPacketData::IsClaimed(int index) const {
  // Pack 3 reads packetInfo[2]; an index below 1 or past the list counts as unclaimed.
  return index >= 1 && static_cast<size_t>(index) <= packetInfo.size() && packetInfo[static_cast<size_t>(index - 1)] == 1;
}

int GodPacketData::GetStateByIndex(int index) const {
  // Tested first, so a claimed pack stays claimed even if its row is absent or its level is above
  // the role's.
  if (IsClaimed(index)) return kClaimed;
  const GodPacketRow* row = GetPacketRow(index);
  if (!row || PacketRoleLevel() < row->level) return kLocked;
  return kClaimable;
}

bool GodPacketData::GetIsClose() const {
  // Flags past the table's packs name no pack: the list is read to the table's length (the whole
  // list while the table is not loaded).
  const size_t n = GodPacketConfig ? std::min(packetInfo.size(), GodPacketConfig->size()) : packetInfo.size();
  return std::all_of(packetInfo.begin(), packetInfo.begin() + static_cast<std::ptrdiff_t>(n), [](int32_t v) { return v == 1; });
}

bool GodPacketData::GetIsCanGet() const {
  const int64_t level = PacketRoleLevel();
  return std::any_of(GetPacketConfig().begin(), GetPacketConfig().end(),
                     [&](const GodPacketRow& r) { return !IsClaimed(r.index) && r.level <= level; });
}

int GodPacketData::GetReachedCount() const {
  const int64_t level = PacketRoleLevel();
  return static_cast<int>(std::count_if(GetPacketConfig().begin(), GetPacketConfig().end(),
                                        [&](const GodPacketRow& r) { return r.level <= level; }));
}
