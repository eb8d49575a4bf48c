// The devserver's death and revive: the death notice before the HP change, the two revive
// kinds with the in-place price, the silent selection, and GM lines and GM commands refused below
// GM level 4.
#include <gtest/gtest.h>

#include <string>

#include "protocol/chat_msg.h"
#include "protocol/fuhuo_msg.h"
#include "protocol/role_msg.h"
#include "protocol/scene_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

std::string Key(OBJ_ATTR k) { return std::to_string(static_cast<int>(k)); }

// The last value of the attribute the peer was sent, or -1.
int64_t LastAttr(const DevServerPeer& p, OBJ_ATTR key) {
  int64_t v = -1;
  for (const SCMainRoleAttr& m : p.Received<SCMainRoleAttr>())
    for (const RoleAttrValue& a : m.attrs)
      if (a.key == static_cast<int>(key)) v = a.value;
  return v;
}

}  // namespace

TEST(DevserverFuhuo, DeathNoticeAndTheTwoRevives) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "fuhuo_a", "甲"));
  const std::string hp = Key(OBJ_ATTR::CREATURE_HP);
  // %3C and %3E: the killer's name holds markup.
  EXPECT_EQ(server.Control("/dev/attr?account=fuhuo_a&killer=%3Cb%3E%E7%8B%BC&attrs=%7B%22" + hp + "%22%3A0%7D"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return LastAttr(p, OBJ_ATTR::CREATURE_HP) == 0; }));
  ASSERT_EQ(p.Received<SCFuhuoAck>().size(), 1u);
  EXPECT_EQ(p.Received<SCFuhuoAck>()[0].killer_name, "<b>狼");
  EXPECT_GT(p.Received<SCFuhuoAck>()[0].auto_fuhuo_time, 0);

  // In place: the first price (10 of the shipped table) off the starting 100 gold.
  CSFuhuoReq here;
  here.fuhuo_type = REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD;
  p.Send(here);
  ASSERT_TRUE(p.WaitFor([&] { return LastAttr(p, OBJ_ATTR::CREATURE_HP) == 100; }));
  EXPECT_EQ(LastAttr(p, OBJ_ATTR::ACTOR_GOLD), 90);
  ASSERT_EQ(p.Received<SCPlaceReliveConsumeDouble>().size(), 1u);
  EXPECT_EQ(p.Received<SCPlaceReliveConsumeDouble>()[0].place_relive_consume_double, 1);

  // Back home: HP restored, gold kept, the role placed again.
  EXPECT_EQ(server.Control("/dev/attr?account=fuhuo_a&attrs=%7B%22" + hp + "%22%3A0%7D"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return LastAttr(p, OBJ_ATTR::CREATURE_HP) == 0; }));
  const size_t placed = p.Received<SCMainRoleInfo>().size();
  CSFuhuoReq home;
  home.fuhuo_type = REALIVE_TYPE::REALIVE_TYPE_BACK_HOME;
  p.Send(home);
  ASSERT_TRUE(p.WaitFor([&] { return LastAttr(p, OBJ_ATTR::CREATURE_HP) == 100; }));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == placed + 1; }));
  EXPECT_EQ(LastAttr(p, OBJ_ATTR::ACTOR_GOLD), 90);
  EXPECT_EQ(p.Received<SCFuhuoAck>().size(), 2u);
}

TEST(DevserverFuhuo, GmLinesNeedGmLevelFour) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "gm_a", "甲"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCChannelChatAck>().empty(); }));
  const size_t before = p.Received<SCChannelChatAck>().size();
  CSSelectObjReq select;  // answered with nothing
  p.Send(select);
  CSChatReq gm;
  gm.channel_type = 1;
  gm.content = "@addgold 1000";
  p.Send(gm);
  // The chat input's GM command: refused the same way.
  CSGmCommandReq command;
  command.cmd_type = "1";
  command.cmd = "@level 9";
  p.Send(command);
  auto gm_tips = [&] {
    size_t n = 0;
    for (const SCSystemTipsMsg& t : p.Received<SCSystemTipsMsg>()) n += t.content == "GM 1:@level 9";
    return n;
  };
  CSChatReq plain;
  plain.channel_type = 1;
  plain.content = "你好";
  p.Send(plain);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCChannelChatAck>().size() == before + 1; }));
  EXPECT_EQ(p.Received<SCChannelChatAck>().back().content, "你好");
  EXPECT_EQ(gm_tips(), 0u) << "answered in order: the refused command came before the plain line";
  // With GM level 4 the line goes through.
  EXPECT_EQ(server.Control("/dev/attr?account=gm_a&attrs=%7B%22" + Key(OBJ_ATTR::ACTOR_GM_LEVEL) + "%22%3A4%7D"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return LastAttr(p, OBJ_ATTR::ACTOR_GM_LEVEL) == 4; }));
  p.Send(gm);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCChannelChatAck>().size() == before + 2; }));
  EXPECT_EQ(p.Received<SCChannelChatAck>().back().content, "@addgold 1000");
  p.Send(command);
  ASSERT_TRUE(p.WaitFor([&] { return gm_tips() == 1; }));
}
