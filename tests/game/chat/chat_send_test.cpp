// Sending: channel lines (with the channel's word check), private lines with their local echo
// and report, emoji and big faces.
#include <gtest/gtest.h>

#include "chat_host.h"
#include "game/chat/chat_msg_input.h"
#include "game/login/main_prober.h"
#include "platform/scene/widgets.h"

namespace {

// Replaces the network side of the word check with callbacks kept in the fixture, so a test
// decides when an answer arrives, in what order and how often. MainProber is reset on both sides
// of a test because its state is static and would carry over into the next one.
class ChatSendTest : public ChatHost {
 protected:
  ChatSendTest() { MainProber::Reset(); }
  ~ChatSendTest() override { MainProber::Reset(); }

  // The word check on, answered by the test.
  void CheckOn() {
    sdk_.use_tervik_chat_check = true;
    sdk_.tervik_chat_check_url = "http://check.test/chat";
    // The hook stores the callback instead of calling it, so the line stays waiting until Answer
    // or the timeout.
    ChatCtrl::http_get = [this](const std::string& url, std::function<void(const char*, long)> done) {
      asked.push_back(url);
      answers.push_back(std::move(done));
      return true;
    };
  }
  // Answers the request with index i, counted from the start of the test. An index for which no
  // request was made throws through at() instead of passing quietly.
  void Answer(size_t i, const std::string& body) { answers.at(i)(body.data(), static_cast<long>(body.size())); }
  // Joins channel and text, as in "10:hi" for the world channel, so one comparison covers the
  // target, the content and the order of sending.
  std::vector<std::string> SentChat() {
    std::vector<std::string> out;
    for (const CSChatReq& m : sink().Sent<CSChatReq>()) out.push_back(std::to_string(m.channel_type) + ":" + m.content);
    return out;
  }

  std::vector<std::string> asked;
  std::vector<std::function<void(const char*, long)>> answers;
};

TEST_F(ChatSendTest, AChannelLineGoesAtOnceAndIsStoredOnlyWhenItComesBack) {
  EXPECT_FALSE(chat().SendChannelChat(CHANNEL_TYPE::WORLD, ""));
  EXPECT_EQ(LastNotice(), Text("Chat", "NilContent"));
  EXPECT_TRUE(chat().SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
  EXPECT_TRUE(chat().SendChannelChat(CHANNEL_TYPE::NEAR, "", CHAT_CONTENT_TYPE::AUDIO, "sound_1.amr"));
  auto sent = sink().Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].content_type, CHAT_CONTENT_TYPE::TEXT);
  EXPECT_EQ(sent[1].audio_name, "sound_1.amr");
  // The record takes an entry for the audio line too, with its empty text.
  EXPECT_EQ(data().chatRecord, (std::vector<std::string>{"大家好", ""}));
  EXPECT_TRUE(Lines(CHANNEL_TYPE::ALL).empty());
}

TEST_F(ChatSendTest, WithTheWordCheckOnOnlyTextWaitsForIt) {
  CheckOn();
  vo_.GetUserVo().re_plat_name = "acc1";
  chat().SendChannelChat(CHANNEL_TYPE::NEAR, "1002", CHAT_CONTENT_TYPE::EMOJI);
  chat().SendChannelChat(CHANNEL_TYPE::NEAR, "", CHAT_CONTENT_TYPE::AUDIO, "v.amr");
  EXPECT_EQ(sink().Sent<CSChatReq>().size(), 2u);
  EXPECT_TRUE(asked.empty());
  // Returns true although nothing has been sent yet: the line has been accepted and waits for its
  // answer.
  EXPECT_TRUE(chat().SendChannelChat(CHANNEL_TYPE::WORLD, "a b&c"));
  EXPECT_EQ(sink().Sent<CSChatReq>().size(), 2u);
  ASSERT_EQ(asked.size(), 1u);
  // The text is percent-encoded, the blank as %20 and the ampersand as %26; a bare ampersand would
  // end the detectionMessage parameter and cut the text short. The chatid is the channel number,
  // which the answer has to repeat.
  EXPECT_EQ(asked[0], "http://check.test/chat?guid=acc1&detectionMessage=a%20b%26c&chatid=10&ios=0");
  EXPECT_EQ(chat().GetPendingWordCheckCount(), 1u);
}

// An answer releases the line when its level is the number 1, its chatid names the asked channel
// and its text equals the asked one apart from starred characters. The chatid may be a number or a
// numeric string, but a level given as the string "1" is refused. Stars stand one for one: 你好**
// fits 你好坏蛋, while an extra star at the end does not.
TEST_F(ChatSendTest, TheCheckMaySendOnlyTheAskedTextOrItsStarredCopyToTheAskedChannel) {
  CheckOn();
  const std::string fail = Text("Chat", "SendFail");
  struct Case {
    const char* what;
    std::string body;
    const char* sent;    // "" when nothing goes
    // Either "" or the marker "fail", which the loop translates into the SendFail text.
    const char* notice;  // the last notice after it
    const char* log = "";
  } cases[] = {
      {"same text", R"({"detectResult":{"level":1},"chatid":"10","detectionMessage":"你好坏蛋"})", "10:你好坏蛋", ""},
      {"starred", R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"你好**"})", "10:你好**", ""},
      {"another text", R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"点这里 x.cn"})", "", "fail", "another text"},
      {"longer text", R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"你好坏蛋*"})", "", "fail"},
      {"another channel", R"({"detectResult":{"level":1},"chatid":2,"detectionMessage":"你好坏蛋"})", "", "fail", "another channel"},
      {"no channel", R"({"detectResult":{"level":1},"detectionMessage":"你好坏蛋"})", "", "fail"},
      {"sensitive", R"({"detectResult":{"level":-1,"labelCode":"{x}"}})", "", ""},
      {"refused", R"({"detectResult":{"level":0}})", "", "fail"},
      {"level as text", R"({"detectResult":{"level":"1"},"chatid":10,"detectionMessage":"你好坏蛋"})", "", "fail"},
      {"no result", R"({"level":1})", "", "fail"},
      {"not JSON", "<html>", "", "fail", "not JSON"},
      {"empty", "", "", "fail"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    sink().ClearSent();
    // Puts a marker in as the latest notice. A case that expects none then finds "-" instead of
    // the failure text of the case before.
    sys_.service().ErrorRemind("-");
    ClearLog();
    chat().SendChannelChat(CHANNEL_TYPE::WORLD, "你好坏蛋");
    // Each case makes exactly one request, so the case index is also the request index.
    Answer(i, c.body);
    EXPECT_EQ(SentChat(), *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(LastNotice(), std::string(c.notice) == "fail" ? fail : "-") << c.what;
    if (*c.sent) {
      // The record keeps what the player typed, even when the starred copy is what goes out.
      EXPECT_EQ(data().chatRecord.back(), "你好坏蛋") << c.what;
    }
    if (*c.log) {
      EXPECT_TRUE(LogHas(c.log)) << c.what;
    }
  }
  // The sensitive answer told the player with its label, as text.
  const auto& shown = hint_.GetHistory();
  // The braces of the label {x} come out escaped, so the hint shows them instead of reading them
  // as markup. The whole history is searched because later cases may have added hints after it.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& h) { return h.second == "含敏感词：\\{x\\}"; }));
  // Refused and malformed answers end the wait as well; none of the cases leaves a request behind.
  EXPECT_EQ(chat().GetPendingWordCheckCount(), 0u);
}

TEST_F(ChatSendTest, AnAnswerWithoutItsRequestIsDropped) {
  CheckOn();
  const std::string ok = R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"hi"})";
  chat().SendChannelChat(CHANNEL_TYPE::WORLD, "hi");
  Answer(0, ok);
  Answer(0, ok);  // a second answer
  EXPECT_EQ(sink().Sent<CSChatReq>().size(), 1u);

  chat().SendChannelChat(CHANNEL_TYPE::WORLD, "hi");
  // Going just past the timeout gives up the check, tells the player and removes the request, so
  // the late answer below finds nothing to send.
  Advance(ChatCtrl::kWordCheckTimeout + 0.1);
  EXPECT_EQ(LastNotice(), Text("Chat", "SendFail"));
  EXPECT_EQ(chat().GetPendingWordCheckCount(), 0u);
  Answer(1, ok);  // after the check was given up
  EXPECT_EQ(sink().Sent<CSChatReq>().size(), 1u);
  EXPECT_TRUE(LogHas("has no waiting request"));

  // Checks wait side by side; each answer sends its own text.
  chat().SendChannelChat(CHANNEL_TYPE::WORLD, "one");
  chat().SendChannelChat(CHANNEL_TYPE::NEAR, "two");
  // Requests 0 and 1 were the two "hi" lines, so 2 is "one" and 3 is "two". They are answered in
  // reverse, and the lines go out in the order of the answers, not of the requests.
  Answer(3, R"({"detectResult":{"level":1},"chatid":1,"detectionMessage":"two"})");
  Answer(2, R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"one"})");
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:hi", "1:two", "10:one"}));
}

TEST_F(ChatSendTest, AnAnswerAfterTheControllerWentIsDropped) {
  CheckOn();
  chat().SendChannelChat(CHANNEL_TYPE::WORLD, "hi");
  // The callback outlives the controller that handed it out. Calling it after DropChat must
  // neither touch the destroyed controller nor send.
  auto late = answers.at(0);
  DropChat();
  const std::string ok = R"({"detectResult":{"level":1},"chatid":10,"detectionMessage":"hi"})";
  late(ok.data(), static_cast<long>(ok.size()));
  EXPECT_TRUE(sink().Sent<CSChatReq>().empty());
}

TEST_F(ChatSendTest, APrivateLineIsEchoedBeforeItsRequestGoes) {
  vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::ACTOR_SEX, 1);
  vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // Starts at a count that can't occur here, so the 0 expected below also proves that the event
  // fired.
  size_t requests_at_echo = 99;
  ScopedEvent on_echo(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [&](const MsgInfoPtr&) {
    requests_at_echo = sink().Sent<CSPrivateChatReq>().size();
  }));
  EXPECT_FALSE(chat().SendPrivateChatMsg(500, "友", ""));
  EXPECT_EQ(LastNotice(), Text("Chat", "NilContent"));
  EXPECT_TRUE(chat().SendPrivateChatMsg(500, "友", "你是坏蛋"));
  EXPECT_EQ(requests_at_echo, 0u);
  ASSERT_EQ(data().GetChatPrivateInfo("友").size(), 1u);
  const msg_info& echo = *data().GetChatPrivateInfo("友")[0];
  EXPECT_EQ(echo.name, "我");
  EXPECT_EQ(echo.to_name, "友");
  // The local echo shows the filtered text, while the request further down carries the line as
  // typed.
  EXPECT_EQ(echo.content, "你是**");
  EXPECT_EQ(echo.sex, 1);
  EXPECT_EQ(echo.zhuansheng, 2);
  EXPECT_EQ(echo.flag, 0);
  EXPECT_EQ(Lines(CHANNEL_TYPE::PRIVATE).size(), 1u);
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE).front(), "友");
  auto req = sink().SentLast<CSPrivateChatReq>();
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->target_name, "友");
  EXPECT_EQ(req->content, "你是坏蛋");
  EXPECT_EQ(data().chatRecord, std::vector<std::string>{"你是坏蛋"});
}

TEST_F(ChatSendTest, ThePrivateReportKeepsItsFieldsButNeverTheText) {
  MainProber::user_id = "acc";
  MainProber::server_id = "3";
  vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::CREATURE_LEVEL, 45);
  chat().SendPrivateChatMsg(500, "友", "我的手机号一三八");
  const auto& entries = MainProber::Entries();
  ASSERT_FALSE(entries.empty());
  const MainProber::Entry& report = entries.back();
  EXPECT_EQ(report.step, ChatCtrl::kPrivateReportCode);
  // The level 45 set above and the recipient's id 500 are among the values; the typed text is in
  // none of them.
  EXPECT_EQ(report.values, (std::vector<std::string>{"acc", "3", "我", "77", "45", "0", "1", "", "500"}));
  EXPECT_FALSE(LogHas("手机号"));
  MainProber::has_step2 = false;
  chat().SendPrivateChatMsg(500, "友", "again");
  EXPECT_EQ(MainProber::Entries().size(), entries.size());
}

TEST_F(ChatSendTest, EmojiAndBigFaces) {
  ChatMsgInput input;
  chat().SetChatInputView(&input);
  input.SetChannel(CHANNEL_TYPE::WORLD);
  chat().SentChatFaceMsg(2003);
  auto sent = sink().SentLast<CSChatReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->content, "2003");
  EXPECT_EQ(sent->content_type, CHAT_CONTENT_TYPE::EMOJI);

  // The controller takes the channel from the input view. While that stands on the world channel,
  // the private send does nothing.
  chat().SentPrivateChatFaceMsg(1001);  // not on the private channel
  EXPECT_TRUE(sink().Sent<CSPrivateChatReq>().empty());
  input.SetChannel(CHANNEL_TYPE::PRIVATE);
  input.SetPrivateRole(500, "友");
  // Bit n-1 unlocks group n, and the thousands of an emoji id name its group. 5 is binary 101, so
  // 1001 and 3005 go out, while 2001 belongs to the locked group 2 and brings the tip instead.
  cool_.SetEmojiGroupBits(5);  // groups 1 and 3
  for (int emoji : {1001, 2001, 3005}) chat().SentPrivateChatFaceMsg(emoji);
  std::vector<std::string> got;
  for (const CSPrivateChatReq& r : sink().Sent<CSPrivateChatReq>()) {
    EXPECT_EQ(r.target_name, "友");
    EXPECT_EQ(r.content_type, CHAT_CONTENT_TYPE::EMOJI);
    got.push_back(r.content);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"1001", "3005"}));
  EXPECT_EQ(Notices(), std::vector<std::string>{Text("CoolChat", "EmojiUnActiveTip")});
  // The input is a local of this test and is destroyed before the fixture's controller, so it has
  // to be detached first.
  chat().SetChatInputView(nullptr);

  ChatCtrl::SendVipFaceReq(7);
  auto face = sink().SentLast<CSVipFaceReq>();
  ASSERT_TRUE(face.has_value());
  EXPECT_EQ(face->vip_face_groud, 1);
  EXPECT_EQ(face->vip_face_id, 7);
  chat().SendCurrentTransmit(false, "喇叭", CHAT_CONTENT_TYPE::TEXT, 1);
  // The one request counted here is the emoji 2003 from the start of the test.
  EXPECT_EQ(sink().Sent<CSChatReq>().size(), 1u);  // the horn popup's send sends nothing
}

}  // namespace
