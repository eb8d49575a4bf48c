// The input row's text road: the command prefixes with the development setting on and off, the
// channel, partner and cooldown checks, the length and token limits, and where the text goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/settings.h"
#include "chat_host.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_record_mgr.h"
#include "platform/device/platform_adapter.h"
#include "platform/scene/widgets.h"
#include "game/common/common_struct.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"

namespace {

using Outcome = ChatMsgInput::TextOutcome;

class ChatInputTextTest : public ChatHost {
 protected:
  ~ChatInputTextTest() override { Settings::Reset(); }
  // Lists CSChatReq only; a private line goes out as CSPrivateChatReq and does not show up here.
  std::vector<std::string> SentChat() {
    std::vector<std::string> out;
    for (const CSChatReq& m : sink().Sent<CSChatReq>()) out.push_back(std::to_string(m.channel_type) + ":" + m.content);
    return out;
  }
  // The GM commands sent, as "type|command".
  std::vector<std::string> SentGm() {
    std::vector<std::string> out;
    for (const CSGmCommandReq& m : sink().Sent<CSGmCommandReq>()) out.push_back(m.cmd_type + "|" + m.cmd);
    return out;
  }
  // The notices shown since `from` of them.
  std::vector<std::string> NoticesSince(size_t from) {
    std::vector<std::string> all = Notices();
    // Notices returns a copy, so the iterators are taken from one local list. The min turns a
    // `from` past the end into an empty result instead of an invalid range.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
};

TEST_F(ChatInputTextTest, CommandPrefixesOnlyWithTheDevelopmentSetting) {
  struct Case {
    const char* line;
    bool dev;
    Outcome outcome;
    std::vector<std::string> sent;
    std::vector<std::string> gm;  // the GM commands, "type|command"
  };
  // With the setting on, the text between the blank and the first colon is the type and the rest
  // is the command: "/gm 1:@level 9" gives "1|@level 9". A malformed command still cleans the box
  // but sends nothing. With the setting off, the same text is an ordinary line on NEAR, which is
  // channel 1.
  const std::vector<Case> cases = {
      {"/gm 1:@level 9", true, Outcome::Clean, {}, {"1|@level 9"}},
      {"/gm1:@level", true, Outcome::Clean, {}, {}},  // no blank: nothing goes
      {"/gm @level", true, Outcome::Clean, {}, {}},     // no colon
      {"/gm:a b", true, Outcome::Clean, {}, {"|a b"}},  // the colon first: an empty type
      {"/cmd", true, Outcome::Clean, {}, {}},
      {"/cmd nosuch 1", true, Outcome::Clean, {}, {}},  // no console here, and nothing else runs
      {"/gm 1:@level 9", false, Outcome::Sent, {"1:/gm 1:@level 9"}, {}},
      {"/gm1:x", false, Outcome::Sent, {"1:/gm1:x"}, {}},
      {"/cmd mem on", false, Outcome::Sent, {"1:/cmd mem on"}, {}},
      {"/cmd", false, Outcome::Sent, {"1:/cmd"}, {}},
  };
  for (const Case& c : cases) {
    // The settings and the sink outlast a case, so both are set afresh here; otherwise a case
    // would see the lines of the one before.
    Settings::Reset({{"development", c.dev ? "true" : "false"}});
    sink().ClearSent();
    EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::NEAR, 0, "", c.line), c.outcome) << c.line << " dev " << c.dev;
    Step(kFrameSeconds);
    EXPECT_EQ(SentChat(), c.sent) << c.line << " dev " << c.dev;
    EXPECT_EQ(SentGm(), c.gm) << c.line << " dev " << c.dev;
  }
  // The prefixes pass every channel check, and start no cooldown.
  Settings::Reset({{"development", "true"}});
  // Plain text would be turned down on both channels below, on WORLD for its cooldown and on
  // SYSTEM outright. Getting Clean without a notice shows that the prefix is handled before those
  // checks.
  data().SetChannelCdEndTime(CHANNEL_TYPE::WORLD);
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::WORLD, 0, "", "/cmd x"), Outcome::Clean);
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::SYSTEM, 0, "", "/cmd x"), Outcome::Clean);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChatInputTextTest, ChecksBeforeTheHandOver) {
  // The position is entered in the model first, so that its display text can be recognised as a
  // position when the "two positions" case puts it in a line twice.
  data().InsertPointTab("龙城", 1, 2, 2);
  const std::string pos = ChatData::PosDisplayText("龙城", 1, 2);
  struct Case {
    const char* what;
    int channel;
    std::string partner;
    std::string text;
    Outcome outcome;
    const char* notice;  // "" for none
  };
  // Keep leaves the text in the box, Clean empties it without sending, and Sent means it was
  // handed over. The limit is exclusive: a text of MAX_CHAT_MSG_LEN bytes is refused and one byte
  // less is sent. Three blanks pass as non-empty but format to nothing, so they end with the same
  // notice as an empty text.
  const std::vector<Case> cases = {
      {"private without a partner", CHANNEL_TYPE::PRIVATE, "", "hi", Outcome::Keep, "CorrentObj"},
      {"system", CHANNEL_TYPE::SYSTEM, "", "hi", Outcome::Clean, "NoChatChannel"},
      {"a channel without a record", 555, "", "hi", Outcome::Keep, ""},
      {"empty", CHANNEL_TYPE::NEAR, "", "", Outcome::Keep, "NilContent"},
      {"the byte limit", CHANNEL_TYPE::NEAR, "", std::string(COMMON_CONSTS::MAX_CHAT_MSG_LEN, 'a'), Outcome::Keep,
       "ContentToLong"},
      {"two positions", CHANNEL_TYPE::NEAR, "", pos + pos, Outcome::Keep, "Language1"},
      {"formats to nothing", CHANNEL_TYPE::NEAR, "", "   ", Outcome::Keep, "NilContent"},
      {"just under the limit", CHANNEL_TYPE::NEAR, "", std::string(COMMON_CONSTS::MAX_CHAT_MSG_LEN - 1, 'a'),
       Outcome::Sent, ""},
  };
  for (const Case& c : cases) {
    const size_t shown = Notices().size();
    sink().ClearSent();
    EXPECT_EQ(ChatMsgInput::SendText(c.channel, 0, c.partner, c.text), c.outcome) << c.what;
    Step(kFrameSeconds);
    // An empty key means that no notice may appear; otherwise exactly one must, so a second notice
    // fails the case too.
    const std::vector<std::string> want = *c.notice ? std::vector<std::string>{Text("Chat", c.notice)} : std::vector<std::string>{};
    EXPECT_EQ(NoticesSince(shown), want) << c.what;
    if (c.outcome != Outcome::Sent) { EXPECT_TRUE(SentChat().empty()) << c.what; }
  }
}

TEST_F(ChatInputTextTest, ASecondWorldLineWithinTheCooldownIsIgnoredSilently) {
  // SendText checks the cooldown but does not start it; the row does that after a hand-over.
  // Without the explicit call on the next line, "two" would be sent as well.
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::WORLD, 0, "", "one"), Outcome::Sent);
  data().SetChannelCdEndTime(CHANNEL_TYPE::WORLD);  // what the row does after a hand-over
  Advance(9);
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::WORLD, 0, "", "two"), Outcome::Keep);
  EXPECT_TRUE(Notices().empty());
  // The second try comes 9 s after the cooldown began and is kept; this one comes at 9 + 1.1 =
  // 10.1 s and goes out.
  Advance(1.1);
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::WORLD, 0, "", "three"), Outcome::Sent);
  Step(kFrameSeconds);
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:one", "10:three"}));
}

TEST_F(ChatInputTextTest, PrivateLinesGoToThePartnerAndBattlefieldLinesToWorld) {
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::PRIVATE, 42, "乙", "hi"), Outcome::Sent);
  Step(kFrameSeconds);
  ASSERT_EQ(sink().Sent<CSPrivateChatReq>().size(), 1u);

  CrossKingBattleCtrl cross;
  // The controller is not passed to SendText; that it exists in this state is enough to turn a
  // NEAR line into one on WORLD, channel 10. It is created only here, so the private line above is
  // sent without it.
  cross.GetData()->SetCrossServerState(CrossServerState::Battlefield);
  EXPECT_EQ(ChatMsgInput::SendText(CHANNEL_TYPE::NEAR, 0, "", "near"), Outcome::Sent);
  Step(kFrameSeconds);
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:near"}));
}

TEST_F(ChatInputTextTest, TheRowCleansWhatWasTakenAndCoolsItsOwnChannel) {
  int callbacks = 0;
  ChatMsgInput row(0, 0, 600, 60, [&] { ++callbacks; });
  row.CreateSendBtn(500, 7);
  row.CreateInputEdit();
  EditBox* edit = row.GetInputEdit();
  ASSERT_NE(edit, nullptr);

  // In the battlefield a camp line goes to WORLD, and the cooldown is the camp's.
  CrossKingBattleCtrl cross;
  cross.GetData()->SetCrossServerState(CrossServerState::Battlefield);
  row.SetChannel(CHANNEL_TYPE::CAMP);
  edit->setText("camp");
  row.SendTextMsg();
  Step(kFrameSeconds);
  EXPECT_EQ(edit->getText(), "");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:camp"}));
  // The sent line carries channel 10, yet the cooldown is charged to CAMP, the channel set on the
  // row, and WORLD stays open.
  EXPECT_GT(data().GetChannelCdEndTime(CHANNEL_TYPE::CAMP), Now());
  EXPECT_LE(data().GetChannelCdEndTime(CHANNEL_TYPE::WORLD), Now());
  // Leaving the battlefield makes the channels below behave as their own again, without the turn
  // to WORLD.
  cross.GetData()->SetCrossServerState(CrossServerState::None);

  // A second line within the cooldown stays in the box; a refused one too.
  edit->setText("again");
  row.SendTextMsg();
  EXPECT_EQ(edit->getText(), "again");
  row.SetChannel(CHANNEL_TYPE::NEAR);
  edit->setText("");
  row.SendTextMsg();
  // Covers both refusals above, the line within the cooldown and the empty one: the callback runs
  // only for a line that was handed over, so the count is still that of the first.
  EXPECT_EQ(callbacks, 1);
  // The system channel cleans without a send or a callback.
  row.SetChannel(CHANNEL_TYPE::SYSTEM);
  edit->setText("sys");
  row.SendTextMsg();
  EXPECT_EQ(edit->getText(), "");
  EXPECT_EQ(callbacks, 1);
}

}  // namespace

namespace {

// The address functions are static and depend on the settings alone, so no chat host is needed;
// the test then has to reset the settings itself.
TEST(ChatRecordAddresses, UploadDownloadAndCacheForms) {
  struct Case {
    const char* base;
    const char* name;
    const char* up;
    const char* down;
  };
  // In the second case the blank becomes %20, "&" becomes %26 and "/" becomes %2F, while the dots
  // stay. The name therefore remains one query value in the upload address and one path segment in
  // the download address.
  for (const Case& c : {Case{"http://v.test/voice/", "sound_1700000000_77_25.amr",
                             "http://v.test/voice/upVoice.php?spid=1&name=sound_1700000000_77_25.amr",
                             "http://v.test/voice/spid/1/sound_1700000000_77_25.amr"},
                        // A base without its slash gets one; a name is encoded, never a path.
                        Case{"http://v.test/voice", "a b&c/../d", "http://v.test/voice/upVoice.php?spid=1&name=a%20b%26c%2F..%2Fd",
                             "http://v.test/voice/spid/1/a%20b%26c%2F..%2Fd"}}) {
    Settings::Reset({{"voice_url", c.base}});
    EXPECT_EQ(ChatRecordMgr::GetUrlSoundPath(c.name), c.up) << c.name;
    EXPECT_EQ(ChatRecordMgr::GetSoundURL(c.name), c.down) << c.name;
  }
  Settings::Reset();
  // The cache path is the platform's cache directory, then "sound/" and the name; voice_url plays
  // no part in it.
  EXPECT_EQ(ChatRecordMgr::GetCachePath("x.amr"), PlatformAdapter::GetCachePath() + "sound/x.amr");
}

}  // namespace
