#pragma once
// One-based bit operations on 32-bit masks: bit 1 is the lowest. An index outside 1 to 32 is
// ignored (set leaves the mask as it was, get reads 0). The refinement counts keep one bit per
// position of a list this way.
#include <cstdint>

namespace refine_bits {

constexpr uint32_t SetBitByIndex(uint32_t mask, int index, bool on) {
  if (index < 1 || index > 32) return mask;
  const uint32_t bit = 1u << (index - 1);
  return on ? (mask | bit) : (mask & ~bit);
}

constexpr int GetBitByIndex(uint32_t mask, int index) {
  if (index < 1 || index > 32) return 0;
  return static_cast<int>((mask >> (index - 1)) & 1u);
}

}  // namespace refine_bits
