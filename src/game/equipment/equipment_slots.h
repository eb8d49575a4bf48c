#pragma once
// The numberings of the workshop's eleven base pieces and the one conversion of each. Every
// growth line counts the pieces its own way; a line converts through these and nothing else:
//
//   strengthen slot    STRENGTH_INDEX, 0 (weapon) .. 10 (shoes), Decoration 4
//   stone index        STONE_EQUIP_INDEX, strengthen slot + 1 (gem, soul, appraisal, wash lines)
//   zhuling index      ZHULING_INDEX, strengthen slot + 1
//   soul position      strengthen slot + 1
//   gem location       the strengthen slot itself (the gem requests count from 0)
//   refine position    1 .. 10 over the rebirth set's worn slots, in slot order
//   worn slot          EquipmentData::GetEquipIndex (strengthen slot): the worn model's numbers
//
// A number outside its range converts to -1, which no lookup answers, so a record at a position
// that no conversion knows is ignored by the workshop's reads.
#include "config/server/strength_index.h"
#include "game/bag/equip_data.h"

namespace EquipSlot {

constexpr bool IsStrengthSlot(int slot) { return slot >= STRENGTH_INDEX::Weapon && slot <= STRENGTH_INDEX::StrengthCount; }

constexpr int StoneIndexOfSlot(int slot) { return IsStrengthSlot(slot) ? slot + 1 : -1; }
constexpr int SlotOfStoneIndex(int index) {
  return index >= STONE_EQUIP_INDEX::Weapon && index <= STONE_EQUIP_INDEX::TotalCount ? index - 1 : -1;
}

constexpr int ZhulingIndexOfSlot(int slot) { return IsStrengthSlot(slot) ? slot + 1 : -1; }
constexpr int SlotOfZhulingIndex(int index) {
  return index >= ZHULING_INDEX::Weapon && index <= ZHULING_INDEX::ZhuLinghCount ? index - 1 : -1;
}

constexpr int SoulPosOfSlot(int slot) { return IsStrengthSlot(slot) ? slot + 1 : -1; }
constexpr int SlotOfSoulPos(int pos) { return pos >= 1 && pos <= STRENGTH_INDEX::StrengthCount + 1 ? pos - 1 : -1; }

constexpr int GemLocationOfSlot(int slot) { return IsStrengthSlot(slot) ? slot : -1; }
constexpr int SlotOfGemLocation(int location) { return IsStrengthSlot(location) ? location : -1; }

inline constexpr int kRefinePosCount = EquipIndex::itRebirthShoesPos - EquipIndex::itRebirthWeaponPos + 1;
constexpr int RefinePosOfWornSlot(int worn) {
  return worn >= EquipIndex::itRebirthWeaponPos && worn <= EquipIndex::itRebirthShoesPos
             ? worn - EquipIndex::itRebirthWeaponPos + 1
             : -1;
}
constexpr int WornSlotOfRefinePos(int pos) {
  return pos >= 1 && pos <= kRefinePosCount ? EquipIndex::itRebirthWeaponPos + pos - 1 : -1;
}

}  // namespace EquipSlot
