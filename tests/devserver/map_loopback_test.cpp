// The devserver's scene map: the teleport to an NPC places the role beside it, other transmit
// types wait for a scenario, boss positions of the role's scene (empty by default, scripted by
// a scenario) and the way back from a boss scene.
#include <gtest/gtest.h>

#include "config/tables/map_config_table.h"
#include "protocol/map_msg.h"
#include "protocol/role_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"

namespace {

CSCommonTelePort Teleport(int type, int p1, int p2) {
  CSCommonTelePort m;
  m.transmit_type = type;
  m.param_value_1 = p1;
  m.param_value_2 = p2;
  return m;
}

TEST(DevserverMap, TeleportsBossPositionsAndTheWayBack) {
  DevServerProcess server(DEVSERVER_PATH, R"({"dev_accounts":true,"replies":[
    {"when":"CSCommonTelePort","match":{"transmit_type":12},
     "send":[{"msg":"SCMainRoleInfo","fields":{"scene_id":35,"pos_x":3,"pos_y":4}}]},
    {"when":"CSMapBossInfoReq","match":{},"after":false,
     "send":[{"msg":"SCMapBossInfo","fields":{"sceneId":2,"bossList":[{"bossId":140,"x":30,"y":40,"bossName":"魔王"}]}}]}]})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "map_a", "行者"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == 1; }));
  EXPECT_EQ(p.Received<SCMainRoleInfo>()[0].scene_id, 1);

  // Next to the main city's storage keeper (npc 12 at 64,110 in scene 2's table).
  p.Send(Teleport(TelePort::enTpToNpcAtSameScene, 12, 2));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == 2; }));
  SCMainRoleInfo at = p.Received<SCMainRoleInfo>()[1];
  EXPECT_EQ(at.scene_id, 2);
  EXPECT_EQ(at.pos_x, 65);
  EXPECT_EQ(at.pos_y, 110);
  EXPECT_EQ(at.role_id, p.role_id());

  // An NPC the scene lacks, and a type the scenario does not answer: no move. The scripted type
  // is answered as the scenario says.
  p.Send(Teleport(TelePort::enTpToNpcAtSameScene, 999, 2));
  p.Send(Teleport(5, 1, 1));
  p.Send(Teleport(TelePort::enActivityTransmit, 1, 35));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMainRoleInfo>()[2].scene_id, 35);

  p.Send(CSMapBossInfoReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMapBossInfo>().empty(); }));
  ASSERT_EQ(p.Received<SCMapBossInfo>()[0].bossList.size(), 1u);
  EXPECT_EQ(p.Received<SCMapBossInfo>()[0].bossList[0].bossName, "魔王");

  p.Send(CSWorldBossBackReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == 4; }));
  EXPECT_EQ(p.Received<SCMainRoleInfo>()[3].scene_id, 2);
}

TEST(DevserverMap, BossPositionsAreEmptyForTheRolesSceneByDefault) {
  DevServerProcess server(DEVSERVER_PATH, R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "map_b", "游侠"));
  p.Send(CSMapBossInfoReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMapBossInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCMapBossInfo>()[0].sceneId, 1);
  EXPECT_TRUE(p.Received<SCMapBossInfo>()[0].bossList.empty());
}

}  // namespace
