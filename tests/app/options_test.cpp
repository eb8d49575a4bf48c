/*
 * Feeds argument lists straight to the option parser and checks the fields of accepted ones and
 * the error text of refused ones.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(ClientOptions, ParsesAndRefuses) {
  std::string err;
  auto o = ParseClientOptions({"--frames", "10", "--snapshot", "a.png"}, err);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->frames, 10);
  EXPECT_EQ(o->snapshot, "a.png");
  EXPECT_FALSE(o->headless);
  o = ParseClientOptions({"--gallery", "out"}, err);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->gallery, "out");
  // No headless flag was passed: asking for a gallery turns it on by itself.
  EXPECT_TRUE(o->headless);
  struct Bad { std::vector<std::string> args; const char* why; };
  const Bad bad[] = {
      {{"--frames"}, "needs"},
      {{"--gallery"}, "needs a folder"},
      {{"--frames", "ten"}, "whole number"},
      {{"--frames", "-1"}, "whole number"},
      {{"--bogus"}, "unknown option"},
  };
  for (const auto& b : bad) {
    // The string is shared by all cases, so an earlier message could otherwise satisfy this
    // search.
    err.clear();
    EXPECT_FALSE(ParseClientOptions(b.args, err));
    EXPECT_NE(err.find(b.why), std::string::npos) << err;
  }
}

}  // namespace
