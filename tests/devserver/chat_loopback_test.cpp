// The devserver's chat: what a role hears on entering, channel lines to everyone in the world,
// private lines to the named role, player lookups online and offline.
#include <gtest/gtest.h>

#include "protocol/bag_msg.h"
#include "protocol/browse_msg.h"
#include "protocol/chat_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

TEST(DevserverChat, LinesLookupsAndTheWorldEntry) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer a, b;
  ASSERT_TRUE(a.Enter(server.game_port(), "chat_a", "甲"));
  ASSERT_TRUE(a.WaitFor([&] { return !a.Received<SCChannelChatAck>().empty(); }));
  ASSERT_EQ(a.Received<SCChatLevelLmt>().size(), 1u);
  EXPECT_FALSE(a.Received<SCChatLevelLmt>()[0].chatLevelLmt.empty());
  ASSERT_EQ(a.Received<SCSystemTipsMsg>().size(), 1u);
  EXPECT_GT(a.Received<SCSystemTipsMsg>()[0].tips_type, 0);
  EXPECT_EQ(a.Received<SCChannelChatAck>()[0].channel_type, 10);
  ASSERT_TRUE(b.Enter(server.game_port(), "chat_b", "乙"));

  // A channel line reaches every role in the world, its sender too, as it was sent.
  CSChatReq line;
  line.channel_type = 10;
  line.content = "{face;01}大家好 13800138000";
  a.Send(line);
  auto heard = [](const DevServerPeer& p) {
    for (const SCChannelChatAck& m : p.Received<SCChannelChatAck>())
      if (m.name == "甲") return true;
    return false;
  };
  ASSERT_TRUE(a.WaitFor([&] { return heard(a); }));
  ASSERT_TRUE(b.WaitFor([&] { return heard(b); }));
  const SCChannelChatAck got = b.Received<SCChannelChatAck>().back();
  EXPECT_EQ(got.content, line.content);
  EXPECT_EQ(got.channel_type, 10);
  EXPECT_EQ(got.job, 1);

  // A private line to the online role only.
  CSPrivateChatReq to_b;
  to_b.target_name = "乙";
  to_b.content = "悄悄话";
  a.Send(to_b);
  ASSERT_TRUE(b.WaitFor([&] { return !b.Received<SCPrivateChat>().empty(); }));
  EXPECT_EQ(b.Received<SCPrivateChat>()[0].name, "甲");
  EXPECT_EQ(b.Received<SCPrivateChat>()[0].content, "悄悄话");

  // Lookups: online, offline (a role created but not in the world), unknown (no answer).
  DevServerPeer c;
  ASSERT_TRUE(c.Enter(server.game_port(), "chat_c", "丙"));
  CSGetOtherOneEquipInfo ask;
  ask.role_name = "乙";
  a.Send(ask);
  ASSERT_TRUE(a.WaitFor([&] { return !a.Received<SCOtherRoleEquipList>().empty(); }));
  EXPECT_EQ(a.Received<SCOtherRoleEquipList>()[0].vo.role_id, b.role_id());
  ask.role_name = "无此人";
  a.Send(ask);
  EXPECT_FALSE(server.Control("/dev/drop?account=chat_c").empty());
  ask.role_name = "丙";
  a.Send(ask);
  ASSERT_TRUE(a.WaitFor([&] { return !a.Received<SCOutlineRoleEquipList>().empty(); }));
  EXPECT_EQ(a.Received<SCOutlineRoleEquipList>()[0].vo.name, "丙");
  EXPECT_EQ(a.Received<SCOtherRoleEquipList>().size(), 1u);  // the unknown name got nothing
  to_b.target_name = "丙";
  a.Send(to_b);
  a.Send(ask);
  ASSERT_TRUE(a.WaitFor([&] { return a.Received<SCOutlineRoleEquipList>().size() == 2; }));
  c.Poll();
  EXPECT_TRUE(c.Received<SCPrivateChat>().empty());
}

// Horns: paid with an item the devserver takes one horn of the kind from the bag (and refuses
// with a notice when there is none); paid with gold it charges nothing. Every role hears it.
TEST(DevserverChat, HornsTakeAHornOfTheirKindOrGoOutOnGold) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer a, b;
  ASSERT_TRUE(a.Enter(server.game_port(), "horn_a", "甲"));
  ASSERT_TRUE(b.Enter(server.game_port(), "horn_b", "乙"));
  auto horns = [](const DevServerPeer& p) {
    std::vector<std::string> out;
    for (const SCChannelChatAck& m : p.Received<SCChannelChatAck>())
      if (m.channel_type == CHANNEL_TYPE::SPEAKER) out.push_back(m.name + ":" + m.content);
    return out;
  };
  CSSpeakerChatReq horn;
  horn.speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  horn.content = "没有喇叭";
  a.Send(horn);
  ASSERT_TRUE(a.WaitFor([&] {
    for (const SCSystemTipsMsg& t : a.Received<SCSystemTipsMsg>())
      if (t.content == "背包中没有喇叭") return true;
    return false;
  }));
  b.Poll();
  EXPECT_TRUE(horns(b).empty());

  // The big horn's item does not pay for a small horn.
  EXPECT_EQ(server.Control("/dev/give?account=horn_a&item=26907"), "ok 1");
  EXPECT_EQ(server.Control("/dev/give?account=horn_a&item=26908&num=2"), "ok 1");
  ASSERT_TRUE(a.WaitFor([&] { return a.Received<SCAddOneItemToBag>().size() == 2; }));
  const int64_t small_series = a.Received<SCAddOneItemToBag>()[1].equip.series;
  horn.content = "小喇叭";
  a.Send(horn);
  ASSERT_TRUE(b.WaitFor([&] { return horns(b).size() == 1; }));
  EXPECT_EQ(horns(b)[0], "甲:小喇叭");
  ASSERT_TRUE(a.WaitFor([&] { return !a.Received<SCItemChangeNum>().empty(); }));
  EXPECT_EQ(a.Received<SCItemChangeNum>()[0].series, small_series);
  EXPECT_EQ(a.Received<SCItemChangeNum>()[0].num, 1);

  horn.speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_CROSS;
  horn.content = "大喇叭";
  a.Send(horn);
  ASSERT_TRUE(a.WaitFor([&] { return !a.Received<SCDeleteOneItem>().empty(); }));
  EXPECT_NE(a.Received<SCDeleteOneItem>()[0].series, small_series);

  horn.use_gold = 1;
  horn.content = "元宝喇叭";
  a.Send(horn);
  ASSERT_TRUE(b.WaitFor([&] { return horns(b).size() == 3; }));
  EXPECT_EQ(horns(b)[2], "甲:元宝喇叭");
  a.Poll();
  EXPECT_EQ(a.Received<SCDeleteOneItem>().size(), 1u);
  EXPECT_EQ(a.Received<SCItemChangeNum>().size(), 1u);
  EXPECT_EQ(server.Control("/dev/give?account=horn_a&item=abc").rfind("error", 0), 0u);
}
