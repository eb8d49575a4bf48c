// The chat word filter: banned words, the digit rule, inline tokens, the name checks.
#include <gtest/gtest.h>

#include "config/text/filter_words.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/chat_filter/chat_filter.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

class ChatFilterTest : public TestHost {
 protected:
  ChatFilterTest() {
    texts.tables().config_chatfilter_list = std::make_shared<const FilterWordList>(std::vector<std::string>{"王八蛋", "八蛋", "坏蛋", "骗子"});
    texts.tables().config_usernamefilter_list = std::make_shared<const FilterWordList>(std::vector<std::string>{"管理员"});
  }
  TextTablesHost texts{false};
  ChatFilter filter;
};

TEST_F(ChatFilterTest, Filter) {
  // An exemption table as a table file would give it.
  auto keys = TextNode::MakeMap();
  keys->Set("[GM]", TextNode::MakeBool(true));
  ASSERT_TRUE(ApplyTextModule(text_modules::kNotFilterKey, keys));
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"[GM]坏蛋 13800138000", "[GM]坏蛋 13800138000"},  // exempt: nothing changes
      {"a1b2c3d4", "a1b2c3**"},
      {"13812345678", "138********"},
      {"138 1234 5678", "138 **** ****"},
      {"1x2y3z", "1x2y3z"},  // three digits, none side by side
      {"12x3y", "12x3*"},
      {"1 2 34", "1 2 3*"},
      {"加我1二3四5六", "加我1二3四5六"},
      {"a{face;01}b 12", "a{face;01}b 12"},
      // Tokens stay where they are; the digits around them count, the ones inside do not.
      {"12{face;05}3{face;06}4abc", "12{face;05}3{face;06}****"},
      {"{face;12}{face;34}ab", "{face;12}{face;34}ab"},
      {"王八蛋", "***"},
      {"八蛋", "**"},
      {"坏蛋{i;ff0000;坏蛋;1:2:3}", "**{i;ff0000;坏蛋;1:2:3}"},
      {"color 12345 坏蛋", "color 12345 **"},
      {"{Link;p} 1234 骗子", "{Link;p} 1234 **"},
      {"#link#{face;01}坏蛋", "#link#{face;01}**"},  // a typed mark is text
      {"{ 未闭合 坏蛋 1234", "{ 未闭合 ** 123*"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.Filter(c.in), c.out) << c.in;
  texts.tables().NotFilterKey.reset();
  EXPECT_EQ(filter.Filter("[GM]坏蛋"), "[GM]**");
  EXPECT_TRUE(filter.filter_link_list.empty());
}

TEST_F(ChatFilterTest, DigitRuleStopsAfterTwoHundredMatches) {
  // 200 matches are the first 200 digits; the rest of a longer run is masked all the same.
  const std::string digits(300, '7');
  const std::string out = ChatFilter::NumberFilter(digits + "x");
  EXPECT_EQ(out.substr(0, 3), "777");
  EXPECT_EQ(out.find('7', 3), std::string::npos);
  EXPECT_EQ(out.size(), digits.size() + 1);
}

TEST_F(ChatFilterTest, MatchListsLinksAndNames) {
  auto found = ChatFilter::GetMatchList("王八蛋和坏蛋", ChatFilter::filter_list());
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].match, "王八蛋");
  EXPECT_EQ(found[0].len, 3u);
  EXPECT_EQ(found[2].match, "坏蛋");
  EXPECT_TRUE(ChatFilter::GetMatchList("坏蛋", nullptr).empty());
  EXPECT_EQ(ChatFilter::ReplaceMatch(found, "王八蛋和坏蛋"), "***和**");
  EXPECT_EQ(ChatFilter::ReplaceMatch({}, "坏蛋"), "坏蛋");

  const std::string cut = filter.LinkHandler("a{b}c{d{e}f}", false);
  EXPECT_EQ(cut, "a#link#c#link#f}");
  EXPECT_EQ(filter.filter_link_list, (std::vector<std::string>{"{b}", "{d{e}"}));
  EXPECT_EQ(filter.LinkHandler(cut, true), "a{b}c{d{e}f}");
  EXPECT_TRUE(filter.filter_link_list.empty());

  struct Case {
    const char* text;
    bool is_username;
    std::optional<int> result;
  } cases[] = {
      {"", true, 1}, {"a b", true, 2}, {"名\t字", false, 2}, {"管理员", true, 2}, {"管理员", false, std::nullopt},
      {"大坏蛋", false, 2}, {"大坏蛋", true, std::nullopt}, {"好人", true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatFilter::IsIllegalStr(c.text, c.is_username), c.result) << c.text;
  EXPECT_TRUE(ChatFilter::IsIllegal("我是管理员", true));
  EXPECT_FALSE(ChatFilter::IsIllegal("我是管理员", false));

  EXPECT_EQ(ChatFilter::Utfstrlen("a中b"), 3u);
  EXPECT_EQ(ChatFilter::Utfstrlen("\xe4\xb8"), 1u);    // cut short by the end
  EXPECT_EQ(ChatFilter::Utfstrlen("\xe4\xb8" "ab"), 2u);  // the lead byte's length rules
  EXPECT_EQ(ChatFilter::Utfstrlen(""), 0u);
}

}  // namespace
