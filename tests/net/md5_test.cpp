#include "platform/net/md5.h"

#include <gtest/gtest.h>

namespace {

// The digests of RFC 1321's test suite, and a text with bytes beyond ASCII as the sign-in signs.
TEST(Md5Hex, KnownDigests) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"\xe7\x8e\xa9", "53b1c12a682bc38bba8010e6870f8b76"},
  };
  for (const Case& c : cases) EXPECT_EQ(Md5Hex(c.text), c.hex) << c.text;
}

}  // namespace
