/*
 * Covers the text helpers and the settings store. The UTF-8 tests pin down how characters are
 * counted, repaired and cut when the bytes may be malformed, and the next ones how texts are split
 * and joined. The settings tests share one process-wide store and the process environment, so they
 * reset the store and unset their variables before they end.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "base/text.h"

namespace {

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Len("abc"), 3u);
  EXPECT_EQ(Utf8Len("屠龙刀"), 3u);
  EXPECT_EQ(std::string("屠龙刀").size(), 9u);
  EXPECT_EQ(Utf8Len("a屠b"), 3u);
  EXPECT_EQ(Utf8Len(""), 0u);
  // Malformed bytes count one each and never read past the end.
  EXPECT_EQ(Utf8Len("\xff\xfe"), 2u);
  // A lead byte announcing three bytes with only two present counts as one character.
  EXPECT_EQ(Utf8Len("\xe5\xb1"), 1u);
  auto chars = Utf8Chars("龙a");
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0], "龙");
  // The bytes E9 BE 99 carry the bits 9, 3E and 19 (hex), which join to 0x9F99.
  EXPECT_EQ(Utf8CodePoint("龙"), 0x9F99u);
  // A lead byte without its continuation bytes yields the replacement character U+FFFD.
  EXPECT_EQ(Utf8CodePoint("\xe9\x00"), 0xFFFDu);
}

// Texts from outside are made valid UTF-8: each run of bad bytes becomes one U+FFFD.
TEST(Utf8, SanitizeReplacesEachBadRunAndKeepsValidTexts) {
  const std::string r = "\xEF\xBF\xBD";
  // The count is of runs, not bytes: three stray 0x80 bytes give 1. Some literals are broken
  // before "b" and "c" because those letters are hex digits and would be taken into the escape.
  struct Case {
    std::string in, out;
    size_t replaced;
  } cases[] = {
      {"", "", 0},
      {"a\xC2\xA9\xE9\xBE\x99\xF0\x9F\x98\x80", "a\xC2\xA9\xE9\xBE\x99\xF0\x9F\x98\x80", 0},
      {"\xC0\x80", r, 1},                       // overlong NUL
      {"\xC1\xBF", r, 1},                       // overlong two-byte
      {"\xF0\x80\x80\xAF", r, 1},               // overlong four-byte
      {"\xED\xBF\xBF", r, 1},                   // low surrogate
      {"\xF4\x90\x80\x80", r, 1},               // past U+10FFFF
      {"a\xE9\xBE", "a" + r, 1},                // cut at the end
      {"\xE9\xBE" "b\xFF" "c", r + "b" + r + "c", 2},
      {std::string("\0\0x", 3), r + "x", 1},       // NULs
      {"\x80\x80\x80", r, 1},
  };
  for (const Case& c : cases) {
    // Works on a copy, since the call rewrites its argument in place.
    std::string s = c.in;
    EXPECT_EQ(Utf8Sanitize(s), c.replaced) << c.out;
    EXPECT_EQ(s, c.out);
  }
}

// The limit is in bytes. "a龙" takes 1 + 3 = 4, so a limit of 3 leaves "a" and reports a cut, while
// 4 leaves it whole.
TEST(Utf8, CutNeverSplitsACharacter) {
  struct Case {
    std::string in;
    size_t max;
    std::string out;
    bool cut;
  } cases[] = {
      {"abc", 3, "abc", false}, {"abc", 2, "ab", true}, {"a龙", 3, "a", true},
      {"a龙", 4, "a龙", false}, {"龙龙", 5, "龙", true},  {"龙", 0, "", true},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(Utf8Cut(s, c.max), c.cut) << c.in << " " << c.max;
    EXPECT_EQ(s, c.out);
  }
}

TEST(Split, PlainSeparator) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Split("a,b,,c", ","), (V{"a", "b", "", "c"}));
  EXPECT_EQ(Split("1.2.3", "."), (V{"1", "2", "3"}));  // a plain separator, not a pattern
  // An empty text still gives one empty piece, so the result is not an empty list.
  EXPECT_EQ(Split("", ","), (V{""}));
  EXPECT_EQ(Split("a##b", "##"), (V{"a", "b"}));
  // An empty separator leaves the text in one piece.
  EXPECT_EQ(Split("abc", ""), (V{"abc"}));
  EXPECT_EQ(Split("甲|乙", "|"), (V{"甲", "乙"}));
}

TEST(Str, JoinsMixedValues) {
  EXPECT_EQ(Str("lv", 80, " ", true, " ", 2.5, " ", static_cast<int64_t>(-3)), "lv80 true 2.5 -3");
  EXPECT_EQ(Str(1e15), "1e+15");
  EXPECT_EQ(StrJoin("\t", "a", 1), "a\t1");
}

}  // namespace

#include <cstdlib>

#include "base/settings.h"

namespace {
TEST(Settings, EnvironmentOverridesTheFile) {
  Settings::Reset({{"login_url", "http://a"}, {"max_tries", "4"}, {"development", "true"}});
  EXPECT_EQ(Settings::GetString("login_url"), "http://a");
  EXPECT_EQ(Settings::GetInt("max_tries", 1), 4);
  EXPECT_TRUE(Settings::GetBool("development"));
  EXPECT_EQ(Settings::GetString("missing", "fb"), "fb");
  // The variable name is the key in capitals after CLIENT_. It takes effect without a Reset, so
  // the environment is consulted after loading too.
  setenv("CLIENT_LOGIN_URL", "http://b", 1);
  EXPECT_EQ(Settings::GetString("login_url"), "http://b");
  // Left set, the variable would override the file's value in later tests of the same process.
  unsetenv("CLIENT_LOGIN_URL");
  Settings::Set("max_tries", "many");
  EXPECT_EQ(Settings::GetInt("max_tries", 1), 1);
  Settings::Reset();
}

TEST(Settings, AKeptSettingFollowsEveryChange) {
  Settings::Reset({{"max_tries", "4"}});
  // Built once and never renewed, so each later Get must notice changes made to the store behind
  // it.
  SettingInt tries("max_tries", 1);
  EXPECT_EQ(tries.Get(), 4);
  Settings::Set("max_tries", "5");
  EXPECT_EQ(tries.Get(), 5);
  Settings::Set("max_tries", "many");
  EXPECT_EQ(tries.Get(), 1) << "not a number: the fallback";
  setenv("CLIENT_MAX_TRIES", "7", 1);
  Settings::Reset({{"max_tries", "4"}});
  EXPECT_EQ(tries.Get(), 7) << "the environment still overrides the file";
  unsetenv("CLIENT_MAX_TRIES");
  Settings::Reset();
  EXPECT_EQ(tries.Get(), 1) << "gone from the file";
}

TEST(Settings, SecondsAreANumberAboveZeroElseTheFallback) {
  const struct {
    const char* text;
    double seconds;
  } cases[] = {{"5", 5}, {"0.5", 0.5}, {"", 10}, {"0", 10}, {"-1", 10}, {"5s", 10}, {"inf", 10}, {"nan", 10}};
  // The fallback 10 differs from both accepted values, so a refused text cannot pass for a parsed
  // one. The whole text must be a finite number: "5s" is not read as 5.
  for (const auto& c : cases) {
    Settings::Reset({{"wait", c.text}});
    EXPECT_EQ(Settings::GetSeconds("wait", 10), c.seconds) << '"' << c.text << '"';
  }
  Settings::Reset();
  EXPECT_EQ(Settings::GetSeconds("wait", 10), 10) << "missing";
}
}  // namespace
