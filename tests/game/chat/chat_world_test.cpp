// Chat in the whole program against the devserver: the greeting on entering, an own world line
// coming back, a line and a tip the devserver sends, and a private line to a second player.
#include <gtest/gtest.h>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"

namespace {

class ChatWorld : public WorldFixture {
 protected:
  static const std::vector<MsgInfoPtr>& Lines(int channel) { return ChatData::Instance->GetChannel(channel)->msg_list; }
  static const msg_info* Find(int channel, const std::string& name, const std::string& content) {
    for (const MsgInfoPtr& m : Lines(channel))
      if (m->name == name && m->content == content) return m.get();
    return nullptr;
  }
};

TEST_F(ChatWorld, LinesTipsAndAPrivateLineThroughTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "chat_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  ASSERT_NE(ChatData::Instance, nullptr);
  // What the devserver says to a role that enters: a greeting tip and a world line.
  ASSERT_TRUE(RunUntil([] { return !Lines(CHANNEL_TYPE::SYSTEM).empty() && !Lines(CHANNEL_TYPE::WORLD).empty(); }));
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).front()->isMy, false);
  EXPECT_FALSE(ChatData::Instance->GetChatLevelLmt().empty());

  // The own line is stored only when it comes back.
  ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
  const std::string me = ChatData::MainRoleName();
  ASSERT_FALSE(me.empty());
  EXPECT_EQ(Find(CHANNEL_TYPE::WORLD, me, "大家好"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Find(CHANNEL_TYPE::WORLD, me, "大家好") != nullptr; }));
  EXPECT_EQ(Find(CHANNEL_TYPE::WORLD, me, "大家好")->isMy, true);
  EXPECT_NE(Find(CHANNEL_TYPE::ALL, me, "大家好"), nullptr);
  EXPECT_EQ(ChatData::Instance->chatRecord.back(), "大家好");

  // A line of another player with a banned word (of the shipped list) and a phone number.
  ASSERT_TRUE(SendMsg("SCChannelChatAck", {{"channel_type", CHANNEL_TYPE::WORLD}, {"name", "路人"}, {"content", "你这个傻逼 13812345678"}}));
  ASSERT_TRUE(RunUntil([] { return Find(CHANNEL_TYPE::WORLD, "路人", "你这个** 138********") != nullptr; }));

  const size_t tips = Lines(CHANNEL_TYPE::SYSTEM).size();
  ASSERT_TRUE(SendMsg("SCSystemTipsMsg", {{"tips_type", 144}, {"content", "服务器将于今晚维护"}}));
  ASSERT_TRUE(RunUntil([&] { return Lines(CHANNEL_TYPE::SYSTEM).size() > tips; }));
  Advance(0.5);
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size(), tips + 1);

  // A private line to a second player, echoed here before the devserver passes it on.
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server().game_port(), "chat_peer", "对手"));
  ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(peer.role_id(), "对手", "你好呀"));
  ASSERT_FALSE(ChatData::Instance->GetChatPrivateInfo("对手").empty());
  EXPECT_EQ(ChatData::Instance->GetChatPrivateInfo("对手").back()->to_name, "对手");
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return !peer.Received<SCPrivateChat>().empty();
  }));
  EXPECT_EQ(peer.Received<SCPrivateChat>()[0].name, me);
  EXPECT_EQ(peer.Received<SCPrivateChat>()[0].content, "你好呀");
}

}  // namespace
