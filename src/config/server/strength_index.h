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

// EquipmentData.CancelEquipIndex: the slots without slot growth (the decoration slot).
inline constexpr std::array<int32_t, 1> CancelEquipIndex = {STRENGTH_INDEX::Decoration};

inline constexpr bool IsCancelEquipIndex(int32_t slot) {
  for (int32_t s : CancelEquipIndex)
    if (s == slot) return true;
  return false;
}
