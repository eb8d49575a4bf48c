#pragma once
// The worn-equipment slot numbers that the equipment workshop and the server's slot tables share,
// and the slots the workshop's slot-growth tabs leave out. Both the table lookups and the workshop
// read them from here, so a slot has one number everywhere.
#include <array>
#include <cstdint>

namespace STRENGTH_INDEX {
enum : int32_t {
  Weapon = 0,
  Dress = 1,
  Helmet = 2,
  Necklace = 3,
  Decoration = 4,
  Bracelet = 5,
  BraceletR = 6,
  Ring = 7,
  RingR = 8,
  Girdle = 9,
  Shoes = 10,
  StrengthCount = 10,  // the highest slot number
};
}  // namespace STRENGTH_INDEX

// The same eleven pieces counted from 1, as the gem, soul, appraisal and wash lines count them.
// TotalCount is the highest number (the bound of a loop), not a piece.
namespace STONE_EQUIP_INDEX {
enum : int32_t {
  Weapon = 1,
  Dress = 2,
  Helmet = 3,
  Necklace = 4,
  Decoration = 5,
  Bracelet = 6,
  BraceletR = 7,
  Ring = 8,
  RingR = 9,
  Girdle = 10,
  Shoes = 11,
  TotalCount = 11,
};
}  // namespace STONE_EQUIP_INDEX

// The injection line's count of the eleven pieces, from 1; ZhuLinghCount is the bound.
namespace ZHULING_INDEX {
enum : int32_t {
  Weapon = 1,
  Dress = 2,
  Helmet = 3,
  Necklace = 4,
  Decoration = 5,
  Bracelet = 6,
  BraceletR = 7,
  Ring = 8,
  RingR = 9,
  Girdle = 10,
  Shoes = 11,
  ZhuLinghCount = 11,
};
}  // namespace ZHULING_INDEX

// EquipmentData.CancelEquipIndex: the slots without slot growth (the decoration slot).
inline constexpr std::array<int32_t, 1> CancelEquipIndex = {STRENGTH_INDEX::Decoration};

inline constexpr bool IsCancelEquipIndex(int32_t slot) {
  for (int32_t s : CancelEquipIndex)
    if (s == slot) return true;
  return false;
}
