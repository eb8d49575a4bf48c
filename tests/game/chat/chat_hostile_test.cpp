// Chat texts from a hostile server, through the message layer: texts far past the chat model's
// limits are cut, a burst past a channel's cap in one frame is dropped past the cap, and bytes
// that are not UTF-8 are replaced; each with a line naming the message and the field, and the
// lines already held kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/strings.h"
#include "chat_host.h"
#include "game/common/common_struct.h"

namespace {

using COMMON_CONSTS::MAX_CHAT_MSG_LEN;

class ChatHostileTest : public ChatHost {
 public:
  const MsgInfoPtr& Last(int channel) { return Lines(channel).back(); }
  static SCSystemTipsMsg Tip(std::string content) {
    SCSystemTipsMsg m;
    m.tips_type = tagTipmsgType::ttChatWindow;
    m.content = std::move(content);
    return m;
  }
  static SCPrivateChat Private(std::string name, std::string content) {
    SCPrivateChat m;
    m.name = std::move(name);
    m.content = std::move(content);
    return m;
  }
};

// "龙" is three bytes, so a cut that falls inside it must back off to its start.
std::string Long(size_t bytes) {
  std::string s;
  while (s.size() < bytes) s += "a龙";
  s.resize(bytes);
  return s;
}

TEST_F(ChatHostileTest, TextsPastTheChatLimitsAreCutWholeCharactersAndSaySo) {
  Receive(Line(CHANNEL_TYPE::WORLD, "甲", "早"));
  struct Case {
    const char* what;
    std::function<void(ChatHostileTest&)> send;
    int channel;
    bool name;  // the name is the long field, else the content
    size_t limit;
    const char* line;
  } cases[] = {
      {"a world line of a million bytes", [](ChatHostileTest& t) { t.Receive(Line(CHANNEL_TYPE::WORLD, "乙", Long(1'000'000))); },
       CHANNEL_TYPE::WORLD, false, MAX_CHAT_MSG_LEN, "SCChannelChatAck.content longer than"},
      {"a 300 KB sender name", [](ChatHostileTest& t) { t.Receive(Line(CHANNEL_TYPE::WORLD, Long(300'000), "好")); },
       CHANNEL_TYPE::WORLD, true, MAX_CHAT_NAME_LEN, "SCChannelChatAck.name longer than"},
      {"a 900 KB system tip", [](ChatHostileTest& t) { t.Receive(Tip(Long(900'000))); }, CHANNEL_TYPE::SYSTEM, false,
       MAX_SYSTEM_TIP_LEN, "SCSystemTipsMsg.content longer than"},
      {"a private line of a million bytes", [](ChatHostileTest& t) { t.Receive(Private("丙", Long(1'000'000))); },
       CHANNEL_TYPE::PRIVATE, false, MAX_CHAT_MSG_LEN, "SCPrivateChat.content longer than"},
      {"a 300 KB private sender", [](ChatHostileTest& t) { t.Receive(Private(Long(300'000), "好")); },
       CHANNEL_TYPE::PRIVATE, true, MAX_CHAT_NAME_LEN, "SCPrivateChat.name longer than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    c.send(*this);
    const MsgInfoPtr& got = Last(c.channel);
    const std::string& text = c.name ? got->name : got->content;
    EXPECT_LE(text.size(), c.limit);
    EXPECT_GT(text.size(), c.limit - 3);
    std::string copy = text;
    EXPECT_EQ(Utf8Sanitize(copy), 0u) << "cut inside a character";
    EXPECT_EQ(LogCount(c.line), 1u);
  }
  // The line held before is as it came, and a text at the limit is kept whole, without a line.
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).front()->content, "早");
  ClearLog();
  const std::string full = Long(MAX_CHAT_MSG_LEN - 3) + "龙";
  Receive(Line(CHANNEL_TYPE::WORLD, "丁", full));
  EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->content, full);
  EXPECT_FALSE(LogHas("longer than"));
}

TEST_F(ChatHostileTest, ABurstIsTakenAtTheChannelCapAndTheNextFrameTakesLinesAgain) {
  Receive(Line(CHANNEL_TYPE::GUILD, "甲", "帮派在此"));
  for (int i = 0; i < 2000; ++i) sink().Inject(Line(CHANNEL_TYPE::WORLD, "乙", "刷屏" + std::to_string(i)));
  for (int i = 0; i < 300; ++i) sink().Inject(Tip("公告" + std::to_string(i)));
  Step(kFrameSeconds);
  ASSERT_EQ(Lines(CHANNEL_TYPE::WORLD).size(), MAX_CHANNEL_MSG_NUM);
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).back()->content, "刷屏" + std::to_string(MAX_CHANNEL_MSG_NUM - 1));
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size(), MAX_CHANNEL_MSG_NUM);
  EXPECT_EQ(LogCount("SCChannelChatAck: more than 100 lines of channel"), 1u);
  EXPECT_EQ(LogCount("SCSystemTipsMsg: more than 100 lines of channel"), 1u);
  // The other channel's line stays, and a line of the next frame is taken.
  ASSERT_EQ(Lines(CHANNEL_TYPE::GUILD).size(), 1u);
  EXPECT_EQ(Lines(CHANNEL_TYPE::GUILD).front()->content, "帮派在此");
  Receive(Line(CHANNEL_TYPE::WORLD, "丙", "下一帧"));
  EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->content, "下一帧");
}

TEST_F(ChatHostileTest, InvalidUtf8InTextsAndNamesIsReplacedWithALine) {
  const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* what;
    std::string in, stored;
  } cases[] = {
      {"an overlong slash", "a\xC0\xAF" "b", "a" + kBad + "b"},
      {"an overlong three-byte form", "\xE0\x80\xAF", kBad},
      {"a surrogate", "x\xED\xA0\x80", "x" + kBad},
      {"a cut sequence", "龙\xE5\xB1", "龙" + kBad},
      {"a cut sequence before a character", "\xE5\xB1" "龙", kBad + "龙"},
      {"0xFF", "\xFF" "ok", kBad + "ok"},
      {"a code point past U+10FFFF", "\xF4\x90\x80\x80", kBad},
      {"an embedded NUL", std::string("a\0b", 3), "a" + kBad + "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    Receive(Line(CHANNEL_TYPE::WORLD, "名" + c.in, "话" + c.in));
    EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->content, "话" + c.stored);
    EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->name, "名" + c.stored);
    EXPECT_EQ(LogCount("SCChannelChatAck.content holds 1 invalid UTF-8"), 1u);
    EXPECT_EQ(LogCount("SCChannelChatAck.name holds 1 invalid UTF-8"), 1u);
    Receive(Private("私" + c.in, "密" + c.in), Tip("告" + c.in));
    EXPECT_EQ(Last(CHANNEL_TYPE::PRIVATE)->name, "私" + c.stored);
    EXPECT_EQ(Last(CHANNEL_TYPE::PRIVATE)->content, "密" + c.stored);
    EXPECT_EQ(Last(CHANNEL_TYPE::SYSTEM)->content, "告" + c.stored);
    EXPECT_TRUE(LogHas("SCSystemTipsMsg.content holds 1 invalid UTF-8"));
  }
  // Valid texts of every width come through untouched and unlogged.
  ClearLog();
  const std::string good = "a\xC2\xA9\xE9\xBE\x99\xF0\x9F\x98\x80";
  Receive(Line(CHANNEL_TYPE::WORLD, good, good));
  EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->content, good);
  EXPECT_EQ(Last(CHANNEL_TYPE::WORLD)->name, good);
  EXPECT_FALSE(LogHas("invalid UTF-8"));
}

}  // namespace
