// The devserver's scripted scene on its stepped pacing clock: an attack that comes before the
// attack interval has passed on that clock is ignored, a monster killed by three hits dies, and
// the first scripted monster comes back, and a new role's better piece comes, only once their
// time has passed on it; nothing waits for the machine's clock. A scenario's role enters at the
// scenario's level and may be handed no better piece at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/bag_msg.h"
#include "protocol/login_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"
#include "protocol/scene_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr int kScarecrow = 1;
constexpr int kBetterPiece = 11023;

TEST(DevserverScene, AttacksRespawnsAndTheBetterPieceFollowTheSteppedClock) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "scene_a", "猎人"));
  // The first scarecrow (14,12) is the one that comes back.
  auto scarecrows = [&] {
    size_t n = 0;
    for (const SCObjEnter& e : p.Received<SCObjEnter>()) n += e.monster_id == kScarecrow && e.pos_x == 14 && e.pos_y == 12;
    return n;
  };
  ASSERT_TRUE(p.WaitFor([&] { return scarecrows() == 1; }));
  int64_t target = 0;
  for (const SCObjEnter& e : p.Received<SCObjEnter>())
    if (e.monster_id == kScarecrow && e.pos_x == 14 && e.pos_y == 12) target = e.obj_id;
  auto hits = [&] {
    const auto all = p.Received<SCAttackOutput>();
    return std::count_if(all.begin(), all.end(), [&](const SCAttackOutput& o) { return o.obj_id == target; });
  };
  auto helmets = [&] {
    const auto all = p.Received<SCAddOneItemToBag>();
    return std::count_if(all.begin(), all.end(), [](const SCAddOneItemToBag& a) { return a.equip.item_id == kBetterPiece; });
  };
  // The heartbeat's answer comes after the answers to every request sent before it.
  auto handled = [&] {
    const size_t before = p.Received<SCServerTime>().size();
    p.Send(CSHeartBeat{});
    return p.WaitFor([&] { return p.Received<SCServerTime>().size() > before; });
  };

  CSNearAttackReq attack;
  attack.obj_id = target;
  p.Send(attack);
  p.Send(attack);
  ASSERT_TRUE(handled());
  EXPECT_EQ(hits(), 1) << "the second attack came before the interval had passed";
  ASSERT_TRUE(server.Step(0.5));
  p.Send(attack);
  ASSERT_TRUE(handled());
  EXPECT_EQ(hits(), 2);
  ASSERT_TRUE(server.Step(0.5));
  p.Send(attack);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCObjDead>().empty(); })) << "300 HP in three hits";
  EXPECT_EQ(p.Received<SCObjDead>()[0].obj_id, target);
  EXPECT_EQ(helmets(), 0) << "the better piece waits three seconds of the clock";

  // Killed at 1 s of the clock: back at 9 s, on the scene's tick.
  ASSERT_TRUE(server.Step(7.5));
  ASSERT_TRUE(handled());
  EXPECT_EQ(scarecrows(), 1u);
  EXPECT_EQ(helmets(), 1) << "handed at 3 s";
  ASSERT_TRUE(server.Step(0.5));
  ASSERT_TRUE(p.WaitFor([&] { return scarecrows() == 2; }));
  EXPECT_EQ(server.clock(), 9.0);
}

// The role list and the main role's information carry the level of the scenario's attributes,
// so a client never sees level 1 first; "better_piece": false hands no helmet however long the
// role stays.
TEST(DevserverScene, AScenarioRoleEntersAtItsLevelAndGetsNoBetterPieceWhenTheScenarioSaysSo) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"better_piece":false,"equip_sys":{"level":65}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "scene_b", "剑客"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMainRoleInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCMainRoleInfo>()[0].level, 65);
  p.Send(CSRoleListReq{});
  ASSERT_TRUE(p.WaitFor([&] {
    const auto lists = p.Received<SCRoleListAck>();
    return !lists.empty() && lists.back().role_list.size() == 1;
  }));
  EXPECT_EQ(p.Received<SCRoleListAck>().back().role_list[0].level, 65);

  ASSERT_TRUE(server.Step(10));
  const size_t before = p.Received<SCServerTime>().size();
  p.Send(CSHeartBeat{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCServerTime>().size() > before; }));
  for (const SCAddOneItemToBag& a : p.Received<SCAddOneItemToBag>()) EXPECT_NE(a.equip.item_id, kBetterPiece);
}

}  // namespace
