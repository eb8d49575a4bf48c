// The chat model: buffers, the blacklist, recent speakers, voice records, history, the private
// partners and objects, and the guild voice room.
#include <gtest/gtest.h>

#include "chat_host.h"
#include "config/core/startup_config.h"
#include "game/chat/chat_record_mgr.h"
#include "game/login/login_controller.h"
#include "realtime_voice_host.h"

namespace {

// Adds helpers that write straight into the model through AddChannelMsg. The tests built on them
// skip the controller, so what they see is the rule of the store itself.
class ChatDataTest : public ChatHost {
 protected:
  // Returns the same pointer that was handed to the store, so a test can look for that very record
  // in several buffers, or read its id even when no buffer kept it.
  MsgInfoPtr Store(int channel, const std::string& name, const std::string& content = "x",
                   int content_type = CHAT_CONTENT_TYPE::TEXT) {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->channel_type = channel;
    m->name = name;
    m->content = content;
    m->content_type = content_type;
    data().AddChannelMsg(m);
    return m;
  }
  // Finds a record by pointer: another line with equal text does not count.
  static bool Holds(const std::vector<MsgInfoPtr>& list, const MsgInfoPtr& m) {
    return std::find(list.begin(), list.end(), m) != list.end();
  }
};

TEST_F(ChatDataTest, EveryChannelHasARecordAndTheTablesAnswerByIdOrNothing) {
  EXPECT_EQ(std::size(CHANNEL_TYPE::kChannels), 17u);
  for (const auto& e : CHANNEL_TYPE::kChannels) EXPECT_NE(data().GetChannel(e.id), nullptr) << e.name;
  // An id outside the table must be answered without creating a record. The calls below then give
  // neutral values for it: an empty colour, not muted, cooldown end time 0.
  EXPECT_EQ(data().GetChannel(55), nullptr);
  EXPECT_EQ(CHANNEL_LV::Get(CHANNEL_TYPE::WORLD), 80);
  EXPECT_EQ(CHANNEL_LV::Get(CHANNEL_TYPE::ALL), std::nullopt);
  EXPECT_EQ(CHANNEL_COLOR::Get(CHANNEL_TYPE::GUILD), "53CC58");
  EXPECT_EQ(CHANNEL_COLOR::Get(55), "");
  EXPECT_FALSE(data().IsPingBiChannel(55));
  EXPECT_EQ(data().GetChannelCdEndTime(55), 0);
  // For an unknown channel the end time is 0, and yet the cooldown is not reported as over.
  EXPECT_FALSE(data().GetChannelCdIsEnd(55));
  // A fresh record: the thirteen plain fields at their defaults, the others absent.
  MsgInfoPtr m = ChatData::CreateMsgInfo();
  EXPECT_EQ(m->msg_id, 0);
  EXPECT_FALSE(m->isMy.has_value());
  EXPECT_FALSE(m->job.has_value());
}

// Each row gives a channel and whether its own buffer and ALL should hold the line. SPEAKER is
// kept out of ALL, and 55 has no buffer of its own, so it lands in ALL only.
TEST_F(ChatDataTest, WhereALineIsStored) {
  struct Case {
    int channel;
    bool own_record, all;
  } cases[] = {
      {CHANNEL_TYPE::WORLD, true, true},   {CHANNEL_TYPE::SPEAKER, true, false}, {CHANNEL_TYPE::PRIVATE, true, true},
      {CHANNEL_TYPE::SYSTEM, true, true},  {CHANNEL_TYPE::CROSS, true, true},    {55, false, true},
  };
  for (const Case& c : cases) {
    MsgInfoPtr m = Store(c.channel, "他");
    // The pointer is null for channel 55, so the row's expectation is checked against the missing
    // record instead of its list.
    if (ChatChannel* own = data().GetChannel(c.channel)) { EXPECT_EQ(Holds(own->msg_list, m), c.own_record) << c.channel; }
    else EXPECT_FALSE(c.own_record) << c.channel;
    EXPECT_EQ(Holds(Lines(CHANNEL_TYPE::ALL), m), c.all) << c.channel;
  }
  // One record object in every buffer that holds it; ids rise from 1.
  EXPECT_EQ(Lines(CHANNEL_TYPE::ALL).front()->msg_id, 1);
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).front(), Lines(CHANNEL_TYPE::ALL).front());
  // Of the lines stored above, all sent by 他, only the PRIVATE one goes into the partner's own
  // list.
  EXPECT_EQ(data().GetChatPrivateInfo("他").size(), 1u);
}

TEST_F(ChatDataTest, TheHundredAndFirstLineDropsTheFirstAndTheUnreadCountStopsAtAHundred) {
  MsgInfoPtr first = Store(CHANNEL_TYPE::WORLD, "他");
  for (int i = 0; i < 120; ++i) Store(CHANNEL_TYPE::WORLD, "他");
  // 121 lines go in, so the oldest 21 are gone, the first among them. The unread count is capped
  // separately and stays at 100.
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).size(), MAX_CHANNEL_MSG_NUM);
  EXPECT_FALSE(Holds(Lines(CHANNEL_TYPE::WORLD), first));
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 100);
  // Dropped from one buffer, a line stays in the others.
  MsgInfoPtr private_line = Store(CHANNEL_TYPE::PRIVATE, "友");
  // These 100 NEAR lines also go into ALL and push the private line out of it, while PRIVATE and
  // the partner's list are untouched.
  for (int i = 0; i < 100; ++i) Store(CHANNEL_TYPE::NEAR, "他");
  EXPECT_FALSE(Holds(Lines(CHANNEL_TYPE::ALL), private_line));
  EXPECT_TRUE(Holds(Lines(CHANNEL_TYPE::PRIVATE), private_line));
  EXPECT_EQ(data().GetChatPrivateInfo("友").front(), private_line);
}

// The id is given before the blacklist is consulted. The two dropped lines take 1 and 2, so the
// next stored line has 3, and gaps in the ids are normal.
TEST_F(ChatDataTest, ABlacklistedWorldOrGuildSenderIsStoredNowhereYetUsesUpAnId) {
  society_.AddBackName("黑");
  for (int channel : {CHANNEL_TYPE::WORLD, CHANNEL_TYPE::GUILD}) {
    MsgInfoPtr m = Store(channel, "黑");
    EXPECT_GT(m->msg_id, 0);
    EXPECT_TRUE(Lines(channel).empty());
    EXPECT_TRUE(Lines(CHANNEL_TYPE::ALL).empty());
    EXPECT_TRUE(data().GetChatRoleList(channel).empty());
  }
  // The blacklist does not cover NEAR at this level: the same sender is stored there.
  EXPECT_EQ(Store(CHANNEL_TYPE::NEAR, "黑")->msg_id, 3);
  EXPECT_EQ(Lines(CHANNEL_TYPE::NEAR).size(), 1u);
}

// The list holds other people's names, newest first and without duplicates, up to 15 for a
// channel. The player's own name is left out.
TEST_F(ChatDataTest, RecentSpeakers) {
  Store(CHANNEL_TYPE::WORLD, "我");
  EXPECT_TRUE(data().GetChatRoleList(CHANNEL_TYPE::WORLD).empty());
  // The player's own private line is filed under its receiver: to_name 友 becomes the recent
  // speaker and the key of the private list.
  MsgInfoPtr echo = ChatData::CreateMsgInfo();
  echo->channel_type = CHANNEL_TYPE::PRIVATE;
  echo->name = "我";
  echo->to_name = "友";
  data().AddChannelMsg(echo);
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE), std::vector<std::string>{"友"});
  EXPECT_EQ(data().GetChatPrivateInfo("友").size(), 1u);

  for (int i = 1; i <= 15; ++i) Store(CHANNEL_TYPE::NEAR, "n" + std::to_string(i));
  // A known name moves to the front instead of being added again, so the list stays at 15 with n1,
  // the oldest, at the back.
  Store(CHANNEL_TYPE::NEAR, "n3");
  std::vector<std::string> list = data().GetChatRoleList(CHANNEL_TYPE::NEAR);
  ASSERT_EQ(list.size(), 15u);
  EXPECT_EQ(list.front(), "n3");
  EXPECT_EQ(list.back(), "n1");
  // A sixteenth name pushes out the one at the back. That is n1, since n3 was moved to the front
  // earlier.
  Store(CHANNEL_TYPE::NEAR, "n16");
  list = data().GetChatRoleList(CHANNEL_TYPE::NEAR);
  EXPECT_EQ(list.size(), 15u);
  EXPECT_EQ(list.front(), "n16");
  EXPECT_EQ(std::count(list.begin(), list.end(), "n1"), 0);
  // ALL keeps a speaker list of its own, which follows lines from other channels.
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::ALL).front(), "n16");
}

// The voice record lives as long as some buffer shows its line. The test pushes lines out of one
// buffer after the other and checks that the record goes with the last of them, not earlier.
TEST_F(ChatDataTest, AVoiceLineIsHeldWhileItsChannelOrAllStillShowsIt) {
  auto voice = [this](int channel, const std::string& name) {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->channel_type = channel;
    m->content_type = CHAT_CONTENT_TYPE::AUDIO;
    m->audio_name = name;
    data().AddChannelMsg(m);
    return m;
  };
  ChatRecordMgr& records = *ChatRecordMgr::Instance;
  // This line has no file name but still takes a place in WORLD and ALL, which matters for the
  // counts below.
  Store(CHANNEL_TYPE::WORLD, "他", "", CHAT_CONTENT_TYPE::AUDIO);
  EXPECT_EQ(records.GetCacheCount(), 0u) << "no file name: nothing to play";
  const std::string a = "sound_1700000000_88_25.amr", b = "sound_1700000001_88_25.amr";
  voice(CHANNEL_TYPE::WORLD, a);
  voice(CHANNEL_TYPE::GUILD, b);
  ASSERT_NE(records.GetRecord(a), nullptr);

  // ALL drops both; WORLD still shows a, GUILD still shows b.
  for (int i = 0; i < 100; ++i) Store(CHANNEL_TYPE::NEAR, "他");
  EXPECT_NE(records.GetRecord(a), nullptr);
  EXPECT_NE(records.GetRecord(b), nullptr);
  // WORLD held the nameless line and a. With 99 more it reaches 101 and drops only the nameless
  // one, which leaves a as the oldest.
  for (int i = 0; i < 99; ++i) Store(CHANNEL_TYPE::WORLD, "他");
  EXPECT_NE(records.GetRecord(a), nullptr) << "WORLD still shows it";
  Store(CHANNEL_TYPE::WORLD, "他");  // a leaves WORLD too
  EXPECT_EQ(records.GetRecord(a), nullptr);
  // b is still held by GUILD, where nothing has been stored after it.
  EXPECT_NE(records.GetRecord(b), nullptr);

  // Out of WORLD and out of ALL in the same store.
  const std::string c = "sound_1700000002_88_25.amr";
  voice(CHANNEL_TYPE::WORLD, c);
  // c and 99 later lines fill both WORLD and ALL, since each WORLD line goes to both. The next
  // store pushes c out of the two together, so the release must not rely on one buffer still
  // holding it.
  for (int i = 0; i < 99; ++i) Store(CHANNEL_TYPE::WORLD, "他");
  EXPECT_NE(records.GetRecord(c), nullptr);
  Store(CHANNEL_TYPE::WORLD, "他");
  EXPECT_EQ(records.GetRecord(c), nullptr);

  // Clearing a channel: ALL still shows the line; clearing ALL as well lets it go.
  const std::string d = "sound_1700000003_88_25.amr";
  voice(CHANNEL_TYPE::WORLD, d);
  // Clearing has to release voice records just as overflow does, and with the same check that no
  // other buffer shows the line.
  data().ClearChannel(CHANNEL_TYPE::WORLD);
  EXPECT_NE(records.GetRecord(d), nullptr);
  data().ClearChannel(CHANNEL_TYPE::ALL);
  EXPECT_EQ(records.GetRecord(d), nullptr);
}

// With the switch on, a finished voice line takes the place of an earlier line with the same file
// name. With it off, both are kept.
TEST_F(ChatDataTest, TheOwnVoiceLineReplacesItsPlaceholderOnlyWithAVoiceKit) {
  auto voice = [](bool placeholder) {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->channel_type = CHANNEL_TYPE::WORLD;
    m->name = "我";
    m->content_type = CHAT_CONTENT_TYPE::AUDIO;
    m->audio_name = "sound_me.amr";
    if (placeholder) m->translating = true;
    return m;
  };
  data().AddChannelMsg(voice(true));
  data().AddChannelMsg(voice(false));
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).size(), 2u);  // this build: appended
  // The switch is global, so it is set back before the checks and does not leak into other tests.
  NEW_USE_CHAT_SDK = true;
  MsgInfoPtr placeholder = voice(true);
  data().AddChannelMsg(placeholder);
  MsgInfoPtr copy = voice(false);
  data().AddChannelMsg(copy);
  NEW_USE_CHAT_SDK = false;
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).size(), 3u);
  // Three lines share the file name and the match takes the oldest, at index 0. The placeholder
  // added last therefore stays, and the size is still 3.
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD)[0], copy);  // the first line of that name, in place
  // Three lines were appended and counted; the replacement adds nothing to the unread count.
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 3);
}

TEST_F(ChatDataTest, HistoryMovesAKnownTextToTheEndAndKeepsTheLastTwenty) {
  EXPECT_EQ(Language::Instance->IntAt({"Chat", "RecordMaxNum"}), 20);
  for (const char* t : {"a", "b", "c"}) data().ChatRecordAdd(t);
  data().ChatRecordAdd("a");
  EXPECT_EQ(data().chatRecord, (std::vector<std::string>{"b", "c", "a"}));
  // The 3 texts before and these 30 make 33, so the first 13 go: a, b, c and "0" to "9". The list
  // then runs from "10" to "29".
  for (int i = 0; i < 30; ++i) data().ChatRecordAdd(std::to_string(i));
  ASSERT_EQ(data().chatRecord.size(), 20u);
  EXPECT_EQ(data().chatRecord.front(), "10");
  EXPECT_EQ(data().chatRecord.back(), "29");
}

TEST_F(ChatDataTest, PrivateChatObjects) {
  // Positions count from 1, and 0 means that the role has no object.
  EXPECT_EQ(data().GetPrivateIndex(5), 0);
  auto a = ChatData::CreatePrivateObj();
  a->role_id = 5;
  auto b = ChatData::CreatePrivateObj();
  b->role_id = 6;
  data().AddPrivateObj(5, a);
  data().AddPrivateObj(6, b);
  // The first object of a role wins: b is not put in under 5, and the count stays at 2.
  data().AddPrivateObj(5, b);  // the role has one already
  EXPECT_EQ(data().GetPrivateObjCount(), 2);
  EXPECT_EQ(data().GetPrivateIndex(6), 2);
  EXPECT_EQ(data().GetPrivateObjByIndex(1), a);
  EXPECT_EQ(data().GetPrivateObjByIndex(3), nullptr);
  data().RemovePrivateObj(a);
  // Removing an object closes the gap, so positions shift: role 6 goes from 2 to 1. A stored
  // position is not valid after a removal.
  EXPECT_EQ(data().GetPrivateIndex(6), 1);
  EXPECT_EQ(data().GetPrivateObjByRoleId(5), nullptr);
  data().RemovePrivateObjByIndex(1);
  data().RemovePrivateObjByIndex(1);  // nothing left
  EXPECT_EQ(data().GetPrivateObjCount(), 0);

  // A line for a role without an object makes one from the line's sender.
  for (int i = 0; i < 101; ++i) {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->from_uid = 9;
    m->username = "九";
    m->level = 30;
    data().AddPrivateMsg(9, m);
  }
  // The first message created the object with the sender's name and level, and the rest were added
  // to it. The message list is cut at its limit, while the unread count runs on to 101.
  auto nine = data().GetPrivateObjByRoleId(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->username, "九");
  EXPECT_EQ(nine->level, 30);
  EXPECT_EQ(nine->unread_num, 101);
  EXPECT_EQ(nine->msg_list.size(), MAX_PRESERVE_MSG_NUM);

  MsgInfoPtr unread = ChatData::CreateMsgInfo();
  unread->from_uid = 9;
  data().AddPrivateUnreadMsg(unread);
  // Unread entries are not checked for duplicates: the same message counts twice. Removal goes by
  // sender id, so 8 removes nothing and 9 removes both.
  data().AddPrivateUnreadMsg(unread);
  data().RemPrivateUnreadMsg(8);
  EXPECT_EQ(data().GetPrivateUnreadList().size(), 2u);
  data().RemPrivateUnreadMsg(9);
  EXPECT_TRUE(data().GetPrivateUnreadList().empty());
}

TEST_F(ChatDataTest, PartnersComeFromLookupsNewestFirst) {
  // Asking only sends a lookup; the partner is added from the answer. The true flag is remembered
  // until then and makes that answer open the private tab.
  data().AddPrivateRole("甲", true);
  data().AddPrivateRole("乙");
  auto asked = sink().Sent<CSGetOtherOneEquipInfo>();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].role_name, "甲");
  EXPECT_EQ(asked[0].role_id, 0);
  EXPECT_TRUE(data().GetPrivateRole().empty());  // nothing before the answers

  SCOutlineRoleEquipList b;
  b.vo = {"乙", 2, 1, 3, 40, "帮", false};
  SCOtherRoleEquipList a;
  a.vo = {"甲", 1, 0, 2, 50, "", false};
  // 乙 is answered first and 甲 second, so 甲 ends up in front. The order of the answers counts, not
  // the order of asking.
  Receive(b, a);
  ASSERT_EQ(data().GetPrivateRole().size(), 2u);
  const PrivateRole& first = data().GetPrivateRole()[0];
  EXPECT_EQ(first.name, "甲");
  // The answer carried false in its online field. The message type overrides it, as it is the
  // online kind.
  EXPECT_TRUE(first.is_online);
  EXPECT_EQ(first.job, 2);
  EXPECT_FALSE(data().GetPrivateRole()[1].is_online);
  EXPECT_EQ(data().GetPrivateRole()[1].guild_name, "帮");
  // Only the asking with open opened the private tab; each answer flushed its partner.
  EXPECT_EQ(chat_view.opened, std::vector<int>{ChatViewIndex::Private});
  ASSERT_EQ(chat_view.FlushCount("add_private"), 2u);
  EXPECT_EQ(chat_view.flushes.back().value["name"].AsString(), "甲");
  EXPECT_EQ(chat_view.flushes.back().tab, ChatViewIndex::Private);

  // A refresh asks for every partner again and each answer moves its partner to the front.
  sink().ClearSent();
  data().UpdateOnLine();
  EXPECT_EQ(sink().Sent<CSGetOtherOneEquipInfo>().size(), 2u);
  // Only 乙 answers this time. It moves to the front and replaces its old entry, so the count stays
  // at 2.
  Receive(b);
  EXPECT_EQ(data().GetPrivateRole()[0].name, "乙");
  EXPECT_EQ(data().GetPrivateRole().size(), 2u);
  // A name that is not in the list is ignored; only the second removal takes effect.
  data().RemovePrivateRole("丙");
  data().RemovePrivateRole("乙");
  EXPECT_EQ(data().GetPrivateRole().size(), 1u);
}

TEST_F(ChatDataTest, GuildVoiceRoom) {
  // Without a voice manager: off, not in the room; the state and the room name are kept.
  vo_.GetUserVo().real_server_id = 8;
  data().SetRoomData({1, "55"});
  EXPECT_EQ(data().GetGuildRoomId(), "55id8");
  EXPECT_FALSE(data().IsOpenGuildSpeech());
  EXPECT_FALSE(data().IsInGuildRoom());

  // The room follows the kit's answers; the server's state asks the manager to enter or leave.
  VoiceKitScope scope(NativePlatform::IOS);
  RecordingNativeSide* kit = scope.kit;
  GVoiceManager voice;
  GVoiceManagerTestAccess::SetVoiceOnOff(voice, true);
  // The entity id is sent to the kit as the text "4242" for userId, so it has to be set before the
  // room state asks for a login.
  vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 4242);
  data().SetRoomData({1, "55"});
  ASSERT_EQ(kit->Count("loginRoomWithUserId"), 1u);
  EXPECT_EQ(kit->calls.back().args, (nlohmann::json{{"userId", "4242"}, {"roomId", "55id8"}}));
  // The manager counts as in the room only after this answer with result 0. The repeated state
  // below then causes no second login.
  RaiseGtAnswer("onLoginRespWithResult", {{"result", 0}});
  data().SetRoomData({1, "55"});  // already in
  EXPECT_EQ(kit->Count("loginRoomWithUserId"), 1u);
  data().SetRoomData({0, "55"});
  EXPECT_EQ(kit->Count("logout"), 1u);
  EXPECT_FALSE(data().IsOpenSpeech());

  // A lost connection leaves the room (the login road calls ReConnect).
  data().SetRoomData({1, "55"});

  // Reconnecting asks the kit for a logout of its own, which raises the count from 1 to 2.
  data().ReConnect();
  EXPECT_EQ(kit->Count("logout"), 2u);

  EXPECT_FALSE(data().IsCanJoinRoom());
  RaiseGtAnswer("onLogoutRespWithResult", {{"result", 0}});
  data().SetAutoJoin(true);
  data().SetAutoSetting(true);
  // Asking uses up the permission: the first call returns true and the next one false. Call it
  // once for each attempt to join and keep the result.
  EXPECT_TRUE(data().IsCanJoinRoom());
  EXPECT_FALSE(data().IsCanJoinRoom());
}

TEST_F(ChatDataTest, TipBitsHighestFirst) {
  struct Case {
    int type;
    std::vector<int> bits;
  } cases[] = {
      {0, {}}, {-1, {}}, {1, {1}}, {129, {128, 1}}, {1280, {1024, 256}}, {7, {4, 2, 1}}, {0x7fffffff, {}},
  };
  // 0x7fffffff has the lowest 31 bits set, so its expected list is built by a loop from 1 << 30
  // down to 1. By contrast, -1 yields no bits at all.
  cases[6].bits.clear();
  for (int s = 30; s >= 0; --s) cases[6].bits.push_back(1 << s);
  for (const Case& c : cases) EXPECT_EQ(ChatData::FormattingMsgType(c.type), c.bits) << c.type;
}

}  // namespace
