// The workshop model's gem reminders, over the gem model's inlay and the bag's gems.
#include "config/server/strength_index.h"
#include "game/bag/equip_data.h"
#include "game/equipment/equipment_data.h"
#include "game/fei_sheng/fei_sheng_data.h"
#include "game/wraithstone/wraithstone_data.h"

namespace {

using BagStones = std::map<int, std::map<int, int64_t>>;

// The sum counts the bag once for all positions.
int PositionRemind(const WraithstoneData* gems, int position, const BagStones& bag) {
  const MsgWraithstonPos* record = gems ? gems->GetStoneListByIndex(position) : nullptr;
  if (!record || record->smith.empty()) return 0;
  // Holes are numbered from 1 while smith counts from 0, hence hole - 1 below. The outer key of
  // the bag map is that same hole number, and its inner map goes from stone level to count.
  for (int hole = 1; hole <= static_cast<int>(record->smith.size()); ++hole) {
    if (gems->IsStoneHoleLocked(position, hole)) continue;
    const int inlaid = WraithstoneData::GetStoneLevel(record->smith[static_cast<size_t>(hole - 1)]);
    // With a level 3 stone inlaid, one level 4 stone in the bag for this hole is enough to answer
    // 1. An entry with a zero count or a level above StoneMaxLevel does not count.
    if (auto kind = bag.find(hole); kind != bag.end())
      for (const auto& [level, count] : kind->second)
        if (count > 0 && level > inlaid && level <= WraithstoneData::StoneMaxLevel) return 1;
    if (gems->GetIsUpdateWraithStone(position, hole)) return 1;
  }
  return 0;
}

}  // namespace

// Answers 0 or 1. The record is looked up first, so the bag is not read for a position that has
// none.
int EquipmentData::GetWraithStoneRemindByEquipIndex(int position) const {
  const WraithstoneData* gems = WraithstoneData::Instance;
  if (!gems || !gems->GetStoneListByIndex(position)) return 0;
  return PositionRemind(gems, position, WraithstoneData::GetBagStoneList());
}

int EquipmentData::GetWraithStoneRemind() const {
  const WraithstoneData* gems = WraithstoneData::Instance;
  if (!gems || gems->GetWraithStoneList().empty()) return 0;
  const BagStones bag = WraithstoneData::GetBagStoneList();
  // Each position adds at most 1, so the result is a number of positions, not of stones.
  int sum = 0;
  for (int position = STONE_EQUIP_INDEX::Weapon; position <= STONE_EQUIP_INDEX::TotalCount; ++position) {
    if (position == STONE_EQUIP_INDEX::Decoration || !WraithstoneData::IsPositionOpen(position)) continue;
    sum += PositionRemind(gems, position, bag);
  }
  return sum;
}

int EquipmentData::GetSetStoneRemindByEquipIndex(int slot) const {
  if (!FeiShengData::Instance || !WraithstoneData::Instance) return 0;
  if (!FeiShengData::Instance->IsFeiShengEquipPosActive(slot - EquipIndex::FeiShengEquipPosBegin)) return 0;
  const std::map<int, MsgSetStone> inlaid = WraithstoneData::Instance->GetSetStone(slot);
  for (const ItemRecord& stone : WraithstoneData::GetSetStoneList()) {
    // The stone's position counts from 0 and the inlaid map's keys from 1, so position 0 looks for
    // key 1. Only an unfilled position raises the reminder; an inlaid stone is not compared with
    // the one in the bag.
    const int pos = WraithstoneData::GetSetStonePos(stone.item_id);
    if (pos >= 0 && !inlaid.count(pos + 1)) return 1;
  }
  return 0;
}
