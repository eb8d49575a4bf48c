/*
 * Checks FormatText, the printf-like formatter that takes typed arguments, on good and bad
 * templates. The rule throughout is that a placeholder which cannot be filled stays in the result
 * as written, and nothing throws. Mismatches are also logged, which one test observes through the
 * log capture.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "base/log.h"

namespace {

// The text is already formatted when the table is built; the loop only compares, and the name
// tells which row failed.
struct FormatCase {
  const char* name;
  std::string got;
  const char* want;
};

// The width counts the minus sign, so -5 under %03d gives "-05", and it never shortens a longer
// value. Fractions given to %d are cut, not rounded: 7.9 gives 7.
TEST(FormatText, Conversions) {
  const FormatCase cases[] = {
      {"text", FormatText("获得%s", "金币"), "获得金币"},
      {"number as text", FormatText("%s级", 80), "80级"},
      {"fraction as text", FormatText("%s", 2.5), "2.5"},
      {"whole", FormatText("%d/%d", 3, 10), "3/10"},
      {"%i reads as whole", FormatText("(%i/%i)", 40, 100), "(40/100)"},
      {"%i zero padded", FormatText("%02i", 5), "05"},
      {"whole from a whole fraction", FormatText("%d", 7.0), "7"},
      {"whole truncates", FormatText("%d", 7.9), "7"},
      {"whole from numeric text", FormatText("%d", "12"), "12"},
      {"zero padded", FormatText("%02d:%02d", 5, 30), "05:30"},
      {"zero padded negative", FormatText("%03d", -5), "-05"},
      {"wider than width", FormatText("%02d", 123), "123"},
      {"text zero padded", FormatText("%02s", 7), "07"},
      {"text zero padded string", FormatText("%02s", "abc"), "abc"},
      {"fraction precision", FormatText("%.2f%%", 50.0), "50.00%"},
      {"literal percent pair", FormatText("100%%"), "100%"},
      {"lone percent kept", FormatText("50% off %s", "x"), "50% off x"},
      {"trailing percent", FormatText("50%"), "50%"},
      {"extra arguments ignored", FormatText("%s", "a", "b"), "a"},
      {"chinese template untouched", FormatText("全角　空格"), "全角　空格"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(FormatText, MismatchesLeaveThePlaceholderAndLog) {
  logging::StartCapture();
  EXPECT_EQ(FormatText("%s和%s", "甲"), "甲和%s");
  EXPECT_TRUE(logging::CapturedContains("fewer arguments than placeholders"));
  // Emptied so that the next log check can only be met by the calls after it.
  logging::ClearCaptured();
  EXPECT_EQ(FormatText("第%d名", "abc"), "第%d名");
  EXPECT_EQ(FormatText("%f", "abc"), "%f");
  EXPECT_TRUE(logging::CapturedContains("does not fit"));
  // Conversions the caller never gave types for stay text, whatever the data asks for.
  EXPECT_EQ(FormatText("%n%p%x", 1), "%n%p%x");
  // 1e300 is beyond every integer type, so it is refused like a text that is not a number.
  EXPECT_EQ(FormatText("%d", 1e300), "%d");
  logging::StopCapture();
}

TEST(FormatText, NoArgumentsAndEmpty) {
  EXPECT_EQ(FormatText(""), "");
  EXPECT_EQ(FormatText("%d"), "%d");
  EXPECT_EQ(FormatText("%"), "%");
}

}  // namespace
