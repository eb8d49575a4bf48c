/*
 * Checks the word filter on small lists written here, then on the two shipped lists. Mask replaces
 * hits with asterisks, Contains answers yes or no, and Occurring gives the indexes of the entries
 * found; the random test holds the last two against a plain substring search. The shipped lists
 * come from a TextTablesHost, which must have loaded before its tables are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_tables.h"
#include "support/text_tables_host.h"

namespace {

struct MaskCase {
  const char* name;
  std::vector<std::string> list;
  std::string text;
  std::string masked;
};

TEST(FilterWordList, Masking) {
  const MaskCase cases[] = {
      {"single letter, that case only", {"B", "x"}, "Bob By bB", "*ob *y b*"},
      {"other case masked when it is an entry too", {"B", "b"}, "Bob", "*o*"},
      {"asterisk entry leaves the text as it is", {"*"}, "a*b**", "a*b**"},
      {"longest first, inner entry finds nothing left", {"坏人", "大坏人"}, "大坏人来了", "***来了"},
      {"shorter entry elsewhere still masked", {"坏人", "大坏人"}, "大坏人和坏人", "***和**"},
      {"one star per character", {"坏蛋"}, "你坏蛋abc", "你**abc"},
      {"inside words and mixed scripts", {"fuck"}, "unfucking", "un****ing"},
      {"every occurrence", {"坏"}, "坏坏好坏", "**好*"},
      {"repeated run masked left to right", {"aa"}, "aaa", "**a"},
      {"empty text", {"坏"}, "", ""},
      {"no hit", {"坏"}, "好人好事", "好人好事"},
      {"entries are literal, not patterns", {"a.c", "[", "(?i)x", "\\d"}, "abc [ a.c X \\d 9", "abc * *** X ** 9"},
      {"empty entry never matches", {"", "坏"}, "好坏", "好*"},
  };
  // Longer entries are masked first: with 坏人 and 大坏人 in the list, 大坏人 becomes three stars in one
  // go and leaves nothing for 坏人 to hit. Equal hits go left to right without overlap, so aa in aaa
  // masks the first two letters only.
  for (const MaskCase& c : cases) {
    FilterWordList l(c.list);
    EXPECT_EQ(l.Mask(c.text), c.masked) << c.name;
  }
  EXPECT_TRUE(FilterWordList({"*"}).Contains("a*"));
  EXPECT_FALSE(FilterWordList({"坏"}).Contains(""));
  EXPECT_FALSE(FilterWordList({}).Contains("anything"));
}

TEST(FilterWordList, OccurringMatchesTheScanOfEveryEntry) {
  // The automaton must find exactly the entries a plain search per entry finds, including
  // entries that are suffixes or infixes of others (the failure links' job).
  const std::vector<std::string> words = {"a", "ab", "bab", "bc", "bca", "c", "caa", "坏", "坏人", "人坏", "aaaa", "abcabc"};
  FilterWordList l(words);
  // The fixed seed gives the same 500 texts on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  const std::vector<std::string> alphabet = {"a", "b", "c", "坏", "人", "x"};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    // Lengths run from 0 to 11 characters, so the empty text turns up as well.
    int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
    // Indexes are collected in ascending order and once per entry, and Occurring must return them
    // in that same form, however often or wherever an entry occurs.
    std::vector<uint32_t> want;
    for (uint32_t i = 0; i < words.size(); ++i)
      if (text.find(words[i]) != std::string::npos) want.push_back(i);
    ASSERT_EQ(l.Occurring(text), want) << text;
    ASSERT_EQ(l.Contains(text), !want.empty()) << text;
  }
}

TEST(FilterWordList, RepeatedEntryCountsOnce) {
  FilterWordList l({"坏", "好", "坏"});
  EXPECT_EQ(l.size(), 3u);
  // size() counts the repeated entry, but a hit on 坏 is reported under its first index, 0, and not
  // under 2 as well.
  EXPECT_EQ(l.Occurring("坏好"), (std::vector<uint32_t>{0, 1}));
}

TEST(ShippedWordLists, RoleNameSymbolIsRefusedButNotMaskedInChat) {
  TextTablesHost host;
  ASSERT_TRUE(host.loaded());
  const FilterWordList& chat = *host.tables().config_chatfilter_list;
  const FilterWordList& names = *host.tables().config_usernamefilter_list;
  const std::string symbol = "卐";
  // The symbol must be an entry of its own in the name list; otherwise the refusal below could
  // come from some other entry.
  ASSERT_NE(std::find(names.entries().begin(), names.entries().end(), symbol), names.entries().end());
  std::string name = "战神" + symbol;
  EXPECT_TRUE(names.Contains(name));
  EXPECT_EQ(chat.Mask(name), name);
  // The chat list's own asterisk entry keeps a typed asterisk as it is.
  EXPECT_EQ(chat.Mask("5*5"), "5*5");
  // Only the two characters of the entry turn into stars; the text on both sides stays.
  EXPECT_EQ(chat.Mask("你是傻逼吗"), "你是**吗");
}

}  // namespace
