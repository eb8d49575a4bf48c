#pragma once
// Flags kept as bits of one unsigned 32-bit word, numbered from 1: flag n is bit n - 1 counted
// from the least significant. The server sends claim marks, opened entries and reminder marks
// this way, and every feature reads them through these helpers.
//
// - GetBitByIndex (word, n): flag n, 0 or 1; an n outside 1 to 32 reads 0.
// - SetBitByIndex (word, n, on): the word with flag n set or cleared; an n outside 1 to 32
//   leaves the word as it is.
// - d2b (word): the word as its flag list, 32 entries, entry i (from 1) being flag i: the list
//   holds flag i at position i - 1 of the vector.
#include <cstdint>
#include <vector>

namespace bit {

inline constexpr int kWordBits = 32;

constexpr int GetBitByIndex(uint32_t word, int n) {
  if (n < 1 || n > kWordBits) return 0;
  return static_cast<int>((word >> (n - 1)) & 1u);
}

constexpr uint32_t SetBitByIndex(uint32_t word, int n, bool on) {
  if (n < 1 || n > kWordBits) return word;
  const uint32_t mask = 1u << (n - 1);
  return on ? (word | mask) : (word & ~mask);
}

inline std::vector<int> d2b(uint32_t word) {
  std::vector<int> flags(kWordBits);
  for (int n = 1; n <= kWordBits; ++n) flags[static_cast<size_t>(n - 1)] = GetBitByIndex(word, n);
  return flags;
}

}  // namespace bit
