// The text-width helpers: lengths in characters (a malformed byte one), the split at a width
// measured with the fixed estimate (a wide character is one font size), and runs of characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/label.h"
#include "runtime/ui/text_width.h"

namespace {

TEST(TextWidth, LengthSplitAndRuns) {
  EXPECT_EQ(SubStringGetTotalIndex(""), 0u);
  EXPECT_EQ(SubStringGetTotalIndex("ab寻宝"), 4u);
  EXPECT_EQ(SubStringGetTotalIndex(std::string("a\xff") + "b"), 3u) << "a malformed byte counts one";

  struct Case {
    const char* text;
    float width;
    const char* head;
    const char* rest;
    size_t rest_from;
  };
  // Wide characters are 20 px at font size 20.
  const Case cases[] = {
      {"寻宝钥匙", 80, "寻宝钥匙", "", 5},
      {"寻宝钥匙", 79, "寻宝钥", "匙", 4},
      {"寻宝钥匙", 40, "寻宝", "钥匙", 3},
      {"寻宝钥匙", 10, "", "寻宝钥匙", 1},
      {"", 100, "", "", 1},
  };
  for (const Case& c : cases) {
    const SubStringSplit s = SubStringWidth(c.text, c.width, 20);
    EXPECT_EQ(s.head, c.head) << c.text << " " << c.width;
    EXPECT_EQ(s.rest, c.rest) << c.text << " " << c.width;
    EXPECT_EQ(s.rest_from, c.rest_from) << c.text << " " << c.width;
  }
  // The split agrees with the estimate of the head.
  const std::string mixed = "name寻宝abc";
  const SubStringSplit s = SubStringWidth(mixed, 60, 20);
  EXPECT_LE(EstimateTextWidth(s.head, 20), 60);
  EXPECT_GT(EstimateTextWidth(s.head + SubStringUTF8(s.rest, 1, 1), 20), 60);
  EXPECT_EQ(s.head + s.rest, mixed);

  EXPECT_EQ(SubStringUTF8("寻宝钥匙", 2, 3), "宝钥");
  EXPECT_EQ(SubStringUTF8("寻宝钥匙", 3, 9), "钥匙") << "cut at the end";
  EXPECT_EQ(SubStringUTF8("寻宝钥匙", 3, 2), "");
  EXPECT_EQ(SubStringUTF8("寻宝钥匙", 0, 2), "");
  EXPECT_EQ(SubStringUTF8("寻宝钥匙", 5, 6), "");
}

}  // namespace
