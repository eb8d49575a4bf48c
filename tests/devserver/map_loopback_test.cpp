// The devserver's scene map: the teleport to an NPC places the role beside it, other transmit
// types wait for a scenario, boss positions of the role's scene (empty by default, scripted by
// a scenario), steps onto doors and the way back from a boss scene.
#include <gtest/gtest.h>

#include "config/tables/map_config_table.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "protocol/role_msg.h"
#include "protocol/scene_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

CSCommonTelePort Teleport(int type, int p1, int p2) {
  CSCommonTelePort m;
  m.transmit_type = type;
  m.param_value_1 = p1;
  m.param_value_2 = p2;
  return m;
}

TEST(DevserverMap, TeleportsBossPositionsAndTheWayBack) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"replies":[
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

// The role's scene answers with its bounty bosses (the first scene holds group 1's two), and the
// bounty itself follows the main role's information: group 1 with its first boss killed.
TEST(DevserverMap, BossPositionsAreTheBountyBossesOfTheRolesScene) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "map_b", "游侠"));
  p.Send(CSMapBossInfoReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMapBossInfo>().empty(); }));
  const SCMapBossInfo info = p.Received<SCMapBossInfo>()[0];
  EXPECT_EQ(info.sceneId, 1);
  ASSERT_EQ(info.bossList.size(), 2u);
  EXPECT_EQ(info.bossList[0].bossId, 641);
  EXPECT_EQ(info.bossList[1].bossId, 642);
  EXPECT_EQ(info.bossList[0].y, info.bossList[1].y);
  EXPECT_LT(info.bossList[0].x, info.bossList[1].x);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCGetBossRewardResponse>().empty(); }));
  const SCGetBossRewardResponse bounty = p.Received<SCGetBossRewardResponse>()[0];
  ASSERT_GT(bounty.boss_reward_list.size(), 12u);
  ASSERT_EQ(bounty.boss_reward_list[0].boss_states.size(), 2u);
  EXPECT_EQ(bounty.boss_reward_list[0].boss_states[0].killed, 1);
  EXPECT_EQ(bounty.boss_reward_list[0].boss_states[1].killed, 0);
  EXPECT_EQ(bounty.boss_reward_list[0].award_flag, 0);
}

TEST(DevserverMap, AStepOntoADoorTakesTheRoleThrough) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "map_c", "游子"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == 1; }));
  auto step = [&](int x, int y) {
    CSObjMove m;
    m.pos_x = x;
    m.pos_y = y;
    p.Send(m);
  };
  // The boss request answers with the role's scene: what a step that moved nobody is waited on.
  auto scene_now = [&] {
    const size_t n = p.Received<SCMapBossInfo>().size();
    p.Send(CSMapBossInfoReq{});
    EXPECT_TRUE(p.WaitFor([&] { return p.Received<SCMapBossInfo>().size() == n + 1; }));
    return p.Received<SCMapBossInfo>().empty() ? 0 : p.Received<SCMapBossInfo>().back().sceneId;
  };

  struct Case {
    const char* what;
    int x, y;
    int scene_id, to_x, to_y;  // scene_id 0: the role stays
  } cases[] = {
      {"an ordinary tile", 50, 50, 0, 0, 0},
      {"scene 1's door to the main city", 93, 167, 2, 96, 158},
      {"scene 1's door tile is nothing in the main city", 93, 167, 0, 0, 0},
      {"the main city's door back", 5, 210, 1, 88, 160},
  };
  int scene = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t placed = p.Received<SCMainRoleInfo>().size();
    step(c.x, c.y);
    if (c.scene_id == 0) {
      EXPECT_EQ(scene_now(), scene);
      EXPECT_EQ(p.Received<SCMainRoleInfo>().size(), placed);
      continue;
    }
    ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMainRoleInfo>().size() == placed + 1; }));
    const SCMainRoleInfo at = p.Received<SCMainRoleInfo>().back();
    EXPECT_EQ(at.scene_id, c.scene_id);
    EXPECT_EQ(at.pos_x, c.to_x);
    EXPECT_EQ(at.pos_y, c.to_y);
    scene = c.scene_id;
    EXPECT_EQ(scene_now(), scene);
  }
  // What the role saw in the scenes it left went away with it.
  EXPECT_FALSE(p.Received<SCObjLeave>().empty());
}

}  // namespace
