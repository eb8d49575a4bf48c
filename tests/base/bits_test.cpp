#include "base/bits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The flag list holds flag i at position i - 1, least significant bit first, 32 entries
// whatever the word; the top bit is flag 32.
TEST(Bits, FlagListOfAWordIsLeastSignificantFirst) {
  struct Case {
    uint32_t word;
    std::vector<int> set;  // the flags (from 1) that read 1
  };
  for (const Case& c : std::vector<Case>{{0u, {}}, {1u, {1}}, {6u, {2, 3}}, {0x80000001u, {1, 32}}}) {
    SCOPED_TRACE(c.word);
    const std::vector<int> flags = bit::d2b(c.word);
    ASSERT_EQ(flags.size(), 32u);
    for (int n = 1; n <= 32; ++n) {
      const bool want = std::find(c.set.begin(), c.set.end(), n) != c.set.end();
      EXPECT_EQ(flags[static_cast<size_t>(n - 1)], want ? 1 : 0) << n;
      EXPECT_EQ(bit::GetBitByIndex(c.word, n), flags[static_cast<size_t>(n - 1)]) << n;
    }
  }
}

}  // namespace
