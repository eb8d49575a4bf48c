// The chat controller's server messages, system lines, partners and helpers.
#include <gtest/gtest.h>

#include <set>

#include "chat_host.h"
#include "config/core/config_global.h"
#include "runtime/time_service.h"

namespace {

using ChatCtrlTest = ChatHost;

// Follows one line through Receive and checks it from three sides: the stored record, the change
// announcement and the window flush.
TEST_F(ChatCtrlTest, AChannelLineIsFilledFilteredStoredAndAnnounced) {
  SCChannelChatAck m = Line(CHANNEL_TYPE::WORLD, "他", "你是坏蛋");
  m.job = 0;
  m.vip_grade = 3;
  m.sex = 1;
  m.coolChatHeadId = 4;
  m.coolChatBubbleId = 5;
  m.jingjieLevel = int64_t{7} << 16;
  m.audio_name = "ignored.amr";
  Receive(m);
  ASSERT_EQ(Lines(CHANNEL_TYPE::WORLD).size(), 1u);
  const msg_info& got = *Lines(CHANNEL_TYPE::WORLD)[0];
  EXPECT_EQ(got.content, "你是**");
  // Job 0 in the message becomes 1 in the record, while the other numbers checked here are stored
  // as they came.
  EXPECT_EQ(got.job, 1);
  EXPECT_EQ(got.vip_grade, 3);
  EXPECT_EQ(got.isMy, false);
  EXPECT_EQ(got.coolChatHeadId, 4);
  EXPECT_EQ(got.jingjieLevel, int64_t{7} << 16);
  EXPECT_FALSE(got.audio_name.has_value());  // only voice lines carry it
  EXPECT_FALSE(got.to_name.has_value());
  ASSERT_EQ(changes.size(), 1u);
  // Compares pointers, not contents: the announcement hands out the very record that the buffer
  // holds.
  EXPECT_EQ(changes[0], Lines(CHANNEL_TYPE::WORLD)[0]);
  EXPECT_EQ(chat_view.FlushCount("all"), 1u);

  // Rows are read back through ALL because it takes each of them, even the one for channel 55. The
  // same banned word is masked in a WORLD line and kept in a SYSTEM line, so the channel decides
  // whether the filter runs.
  struct Case {
    SCChannelChatAck msg;
    const char* content;  // as stored
  } cases[] = {
      {Line(CHANNEL_TYPE::WORLD, "我", "我是坏蛋"), "我是**"},
      {Line(CHANNEL_TYPE::SYSTEM, "", "坏蛋来了"), "坏蛋来了"},
      {Line(CHANNEL_TYPE::NEAR, "他", "1002", CHAT_CONTENT_TYPE::EMOJI), "1002"},
      {Line(CHANNEL_TYPE::NEAR, "他", "", CHAT_CONTENT_TYPE::AUDIO), ""},
      {Line(55, "他", "坏蛋"), "**"},  // a channel we have no record of: ALL only
  };
  // Index 3 is the AUDIO row. A row inserted above it would move the file name to the wrong
  // message.
  cases[3].msg.audio_name = "sound_a.amr";
  for (const Case& c : cases) {
    Receive(c.msg);
    const msg_info& last = *Lines(CHANNEL_TYPE::ALL).back();
    EXPECT_EQ(last.content, c.content) << c.msg.content;
    // A line counts as the player's own by its sender name; among these rows only the first comes
    // from 我.
    EXPECT_EQ(last.isMy, c.msg.name == "我") << c.msg.content;
  }
  EXPECT_EQ(Lines(CHANNEL_TYPE::NEAR).back()->audio_name, "sound_a.amr");
  // One announcement for the first line and one for each of the five rows, channel 55 included: 1
  // + 5 = 6.
  EXPECT_EQ(changes.size(), 6u);
}

TEST_F(ChatCtrlTest, AHornLineGoesToTheHornLineAndItsOwnRecordOnly) {
  Receive(Line(CHANNEL_TYPE::SPEAKER, "他", "喇叭"));
  ASSERT_EQ(horns.size(), 1u);
  EXPECT_EQ(horns[0]->content, "喇叭");
  EXPECT_EQ(chat_view.FlushCount("speaker"), 1u);
  EXPECT_EQ(chat_view.FlushCount("all"), 0u);
  EXPECT_TRUE(Lines(CHANNEL_TYPE::ALL).empty());
  EXPECT_EQ(Lines(CHANNEL_TYPE::SPEAKER).size(), 1u);
}

// Only the storing is skipped. The flush and the change event still go out, so a listener can be
// told of a line that no buffer holds.
TEST_F(ChatCtrlTest, ABlacklistedSenderIsDroppedButTheWindowAndTheHudStillHear) {
  society_.AddBackName("黑");
  Receive(Line(CHANNEL_TYPE::WORLD, "黑", "hi"));
  EXPECT_TRUE(Lines(CHANNEL_TYPE::WORLD).empty());
  EXPECT_EQ(chat_view.FlushCount("all"), 1u);
  EXPECT_EQ(changes.size(), 1u);
}

// Timeline in seconds: shown at 0, held back at 30, shown again at 61. The line at 30 must not
// restart the minute, or the one at 61 would be only 31 seconds after it and stay without an icon.
TEST_F(ChatCtrlTest, TheGuildIconShowsAtMostOncePerMinute) {
  const SCChannelChatAck guild = Line(CHANNEL_TYPE::GUILD, "帮友", "hi");
  Receive(guild);
  Advance(30);
  Receive(guild);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].type, ChatCtrl::kTipGuild);
  EXPECT_EQ(tips[0].count, 1);
  Advance(31);  // 61 s after the first
  Receive(guild);
  EXPECT_EQ(tips.size(), 2u);
  // Runs the stored click handler as the icon would. It opens the guild tab and then reports the
  // tip with count 0.
  tip_clicks[ChatCtrl::kTipGuild]();
  EXPECT_EQ(chat_view.opened.back(), ChatViewIndex::Guild);
  EXPECT_EQ(tips.back().count, 0);  // the click removes the icon
}

// The bits of tips_type choose where the text appears. 129 is 128 + 1 and gives a stored line and
// a centre hint; 1280 is 1024 + 256 and gives a top-right hint and a rolling line, with nothing
// stored. Neither 0 nor -1 shows anything.
TEST_F(ChatCtrlTest, SystemTipsByTheirBits) {
  struct Case {
    int tips_type;
    size_t lines;
    std::vector<SystemHint::Kind> hints;
    std::vector<int> marquees;
  } cases[] = {
      {129, 1, {SystemHint::Centre}, {}},
      {144, 1, {}, {}},
      {1280, 0, {SystemHint::TopRight}, {GUNDONGYOUXIAN::PLATFORM_TYPE}},
      {4, 1, {}, {}},
      {2, 0, {SystemHint::Strip}, {}},
      {8, 0, {}, {GUNDONGYOUXIAN::HEARSAY_TYPE}},
      {0, 0, {}, {}},
      {-1, 0, {}, {}},
  };
  // The player's SYSTEM mute is not the server's: tips show all the same.
  data().GetChannel(CHANNEL_TYPE::SYSTEM)->is_pingbi = true;
  // The histories keep growing from row to row, so the sizes are taken before each tip and only
  // the growth is compared. This keeps a row's result independent of the rows above it.
  for (const Case& c : cases) {
    const size_t lines = Lines(CHANNEL_TYPE::SYSTEM).size(), hints = hint_.GetHistory().size();
    const size_t marquees = sys_.GetRollingHistory().size(), announced = changes.size();
    SCSystemTipsMsg tip;
    tip.tips_type = c.tips_type;
    tip.content = "坏蛋上线了";
    Receive(tip);
    EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size() - lines, c.lines) << c.tips_type;
    EXPECT_EQ(changes.size() - announced, c.lines) << c.tips_type;
    std::vector<SystemHint::Kind> got_hints;
    for (size_t i = hints; i < hint_.GetHistory().size(); ++i) got_hints.push_back(hint_.GetHistory()[i].first);
    EXPECT_EQ(got_hints, c.hints) << c.tips_type;
    std::vector<int> got_marquees;
    for (size_t i = marquees; i < sys_.GetRollingHistory().size(); ++i) got_marquees.push_back(sys_.GetRollingHistory()[i].second);
    EXPECT_EQ(got_marquees, c.marquees) << c.tips_type;
  }
  // Never filtered; stored in SYSTEM and ALL.
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).back()->content, "坏蛋上线了");
  // Type 4 is the last row that stores a line; the four rows after it add none.
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).back()->tips_type, 4);
  // Types 129, 144 and 4 store one line each, which makes three.
  EXPECT_EQ(Lines(CHANNEL_TYPE::ALL).size(), 3u);
}

TEST_F(ChatCtrlTest, APrivateLine) {
  SCPrivateChat m;
  m.name = "友";
  m.content = "骗子";
  m.flag = 2;
  Receive(m);
  // An incoming private line also looks up its sender by name, without the player asking for it.
  auto asked = sink().Sent<CSGetOtherOneEquipInfo>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].role_name, "友");
  ASSERT_EQ(data().GetChatPrivateInfo("友").size(), 1u);
  const MsgInfoPtr& line = data().GetChatPrivateInfo("友")[0];
  EXPECT_EQ(line->content, "**");
  EXPECT_EQ(line->flag, 2);
  // The partner's list, PRIVATE, ALL and the announcement share one record, so a change made
  // through one of them is seen in the others.
  EXPECT_EQ(Lines(CHANNEL_TYPE::PRIVATE).back(), line);
  EXPECT_EQ(Lines(CHANNEL_TYPE::ALL).back(), line);
  EXPECT_EQ(changes.back(), line);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].type, ChatCtrl::kTipChatPrivate);
  tip_clicks[ChatCtrl::kTipChatPrivate]();
  EXPECT_EQ(chat_view.opened.back(), ChatViewIndex::Private);
  // The blacklist is for channels, not private chat; an emoji is not filtered.
  society_.AddBackName("友");
  // The message object is reused, so the sender is still 友, by now on the blacklist.
  m.content = "2005";
  m.content_type = CHAT_CONTENT_TYPE::EMOJI;
  Receive(m);
  EXPECT_EQ(data().GetChatPrivateInfo("友").back()->content, "2005");
}

// The shield has to act before any side effect: no lookup of the sender, no icon, no announcement,
// no stored line and no flush.
TEST_F(ChatCtrlTest, AShieldedPrivateLineChangesNothing) {
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::SHIELD_PRI_CHAT, true);
  SCPrivateChat m;
  m.name = "友";
  m.content = "hi";
  Receive(m);
  EXPECT_TRUE(sink().Sent<CSGetOtherOneEquipInfo>().empty());
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(Lines(CHANNEL_TYPE::ALL).empty());
  EXPECT_TRUE(chat_view.flushes.empty());
}

TEST_F(ChatCtrlTest, BigFacesLevelLimitsAndTheGuildVoiceState) {
  SceneObjVo vo;
  vo.obj_id = 31;
  scene_.AddObj(std::make_unique<SceneObj>(SceneObjType::Role, vo));
  SCVipFaceBroadcast face;
  face.obj_id = 31;
  face.face_id = 6;
  // No scene object has id 32, so this broadcast must pass without effect and without stopping the
  // messages after it.
  SCVipFaceBroadcast nobody = face;
  nobody.obj_id = 32;
  SCChatLevelLmt levels;
  // The pairs arrive with 10 before 3. They end up in a map from first to second number, where
  // their order no longer matters.
  levels.chatLevelLmt = {{10, 40}, {3, 20}};
  Receive(face, nobody, SCMonsterNearBroadcast{}, levels);
  EXPECT_EQ(scene_.GetObjectByObjId(31)->GetBigFaceId(), 6);
  EXPECT_EQ(data().GetChatLevelLmt(), (std::map<int32_t, int32_t>{{3, 20}, {10, 40}}));

  vo_.GetUserVo().real_server_id = 2;
  SCGuildSpeechState other;
  other.chat_type = 2;
  other.state = 0;
  other.room_id = "9";
  Receive(other);
  // A state with chat_type 2 is ignored: the room keeps its starting value "0" and the window is
  // not flushed. The copy with chat_type 1 is taken.
  EXPECT_EQ(data().GetGuildRoomId(), "0");
  EXPECT_EQ(chat_view.FlushCount("updet_guild_speech"), 0u);
  SCGuildSpeechState guild = other;
  guild.chat_type = 1;
  Receive(guild);
  // The room name is the server's room id, then "id", then real_server_id: "9" and 2 give "9id2".
  EXPECT_EQ(data().GetGuildRoomId(), "9id2");
  EXPECT_FALSE(data().IsOpenSpeech());
  SCChatSpeechState state;
  state.state = 1;
  state.guild_room_id = "12";
  Receive(state);
  EXPECT_EQ(data().GetGuildRoomId(), "12id2");
  EXPECT_TRUE(data().IsOpenSpeech());
  // One flush for the accepted guild state and one for the chat speech state.
  EXPECT_EQ(chat_view.FlushCount("updet_guild_speech"), 2u);
}

TEST_F(ChatCtrlTest, ClientSystemLines) {
  core().time().SyncServerTime(1709611200 + 3 * 3600 + 4 * 60 + 5);  // 5 March 2024 15:04:05 in the server's zone
  chat().AddSystemMsg("坏蛋{i;1}");
  ASSERT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size(), 1u);
  const msg_info& line = *Lines(CHANNEL_TYPE::SYSTEM)[0];
  // Client text skips the word filter: the banned word and the token both stay as written.
  EXPECT_EQ(line.content, "坏蛋{i;1}");
  EXPECT_EQ(line.send_time_str, "15:04:05");
  EXPECT_EQ(Lines(CHANNEL_TYPE::ALL).size(), 1u);
  EXPECT_EQ(changes.size(), 1u);
  // A time passed in replaces the clock. This is the base value used above, so it reads as noon.
  chat().AddSystemMsg("at noon", 1709611200);
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).back()->send_time_str, "12:00:00");
  // Unlike a server tip, a client line obeys the mute: it is neither stored nor announced, and
  // both counts stay at 2.
  data().GetChannel(CHANNEL_TYPE::SYSTEM)->is_pingbi = true;
  chat().AddSystemMsg("muted");
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size(), 2u);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ChatCtrlTest, PrivatePartnersAskedForAndAdded) {
  chat().AddPrivateRequset("");
  EXPECT_TRUE(sink().Sent<CSGetOtherOneEquipInfo>().empty());
  chat().AddPrivateRequset("友");
  EXPECT_EQ(sink().Sent<CSGetOtherOneEquipInfo>().size(), 1u);
  // The name is listed among the private speakers as soon as it is asked for, before the answer
  // arrives.
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE).front(), "友");
  SCOtherRoleEquipList answer;
  answer.vo.name = "友";
  Receive(answer);
  EXPECT_EQ(chat_view.opened, std::vector<int>{ChatViewIndex::Private});

  chat().AddPrivateResponse(nullptr);
  PrivateUserInfo me;
  me.role_id = kMyRoleId;
  me.role_name = "我";
  // Emptied first, so that the match below can come only from the next call.
  ClearLog();
  chat().AddPrivateResponse(&me);
  EXPECT_TRUE(LogHas("不能添加自己"));
  EXPECT_EQ(data().GetPrivateObjCount(), 0);
  // Adding oneself is refused in the log alone; the player gets no notice and no object is made.
  EXPECT_TRUE(Notices().empty());

  PrivateUserInfo friend_info;
  friend_info.role_id = 500;
  friend_info.role_name = "友";
  friend_info.avatar_key_small = "k";
  friend_info.level = 33;
  chat().AddPrivateResponse(&friend_info);
  // The second call for the same role changes nothing: there is still one object and one success
  // notice.
  chat().AddPrivateResponse(&friend_info);
  EXPECT_EQ(Notices(), std::vector<std::string>{Text("Chat", "CreatePrivateSucess")});
  ASSERT_EQ(data().GetPrivateObjCount(), 1);
  EXPECT_EQ(data().GetPrivateObjByRoleId(500)->avatar_key_small, "k");
  EXPECT_TRUE(chat().IsOwns(kMyRoleId));
  EXPECT_FALSE(chat().IsOwns(500));
}

TEST_F(ChatCtrlTest, RandomGreetings) {
  // Config outlives the test, so the greeting list is saved here and put back at the end.
  const auto saved = Config.chat_stranger_auto;
  Config.chat_stranger_auto.chat.clear();
  EXPECT_EQ(chat().GetRandomContent(), Text("Chat", "DefaultRandomContent"));
  // A row with empty text can be drawn like the other, but yields the default text. The fixed seed
  // makes the 40 draws repeatable, and both results must turn up among them.
  Config.chat_stranger_auto.chat = {{"一"}, {""}};
  chat().GetRandom().Seed(1);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) seen.insert(chat().GetRandomContent());
  EXPECT_EQ(seen, (std::set<std::string>{"一", Text("Chat", "DefaultRandomContent")}));
  Config.chat_stranger_auto = saved;
}

TEST_F(ChatCtrlTest, TabsAndWindowsNotBuiltYet) {
  EXPECT_EQ(chat().GetChatIndex(), 1);
  chat().SetChatIndex(4);
  EXPECT_EQ(chat().GetChatIndex(), 4);
  // With no panel built, the channel is absent and the input field is null, although the tab index
  // was set to 4. Callers have to handle both.
  EXPECT_EQ(chat().GetChannel(), std::nullopt);
  EXPECT_EQ(chat().GetEditTextByCurPanel(), nullptr);
  // The horn send view is named as a sub view: the chat window is asked to open on World and is
  // closed again.
  chat().Open(ChatViewIndex::World, ViewValue::Map({{"sub_view_name", SubViewName::SmallLabaSend}}));
  EXPECT_EQ(chat_view.opened, std::vector<int>{ChatViewIndex::World});
  EXPECT_FALSE(chat_view.IsOpen());  // closed for the horn send view
  chat().SentChatFaceMsg(1001);  // no input row: nothing
  EXPECT_TRUE(sink().Sent<CSChatReq>().empty());
}

}  // namespace
