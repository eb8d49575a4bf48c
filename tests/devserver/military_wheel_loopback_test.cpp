// The devserver's military points wheel: the state a scenario's "wheel" sets, a spin answered by
// the scripted stops in turn with the spins and points counted down, a claim answered by the
// state with its reward and the total counted up, a gift's flag set, and a wheel scenario that
// does not fit.
#include <gtest/gtest.h>

#include "protocol/military_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kScenario = R"({"dev_accounts":true,"wheel":{"turn_times":1,"total_times":4,"points":120,
  "tasks":[[2,0],[5,1]],"gifts":[0,0,1],"positions":[6,2]}})";

TEST(DevserverMilitaryWheel, SpinsStopInTurnAndClaimsAndGiftsChangeTheState) {
  DevServerProcess server(test_paths::DevserverPath(), kScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server.game_port(), "wheel_a", "转盘者"));
  auto answers = [&] { return peer.Received<SCMilitaryTurntableInfo>(); };
  auto wait_answers = [&](size_t n) { return peer.WaitFor([&] { return answers().size() >= n; }); };

  peer.Send(CSMilitrayTurntableReq{0, 0});
  ASSERT_TRUE(wait_answers(1));
  SCMilitaryTurntableInfo s = answers()[0];
  EXPECT_EQ(s.nOpType, 0);
  EXPECT_EQ(s.nTurnTimes, 1);
  EXPECT_EQ(s.nTotalTimes, 4);
  EXPECT_EQ(s.nMilitaryPoints, 120);
  ASSERT_TRUE(s.tMilitaryTaskList && s.tMilitaryTaskList->size() == 2);
  EXPECT_EQ((*s.tMilitaryTaskList)[1].nStatus, 1);
  ASSERT_TRUE(s.tTotalGiftList && s.tTotalGiftList->size() == 3);
  EXPECT_EQ((*s.tTotalGiftList)[2].nFlag, 1);
  ASSERT_TRUE(s.tRewardList);
  EXPECT_TRUE(s.tRewardList->empty()) << "the state asked for answers no claim";

  // Two spins stop at the script's positions in turn; the shipped cost is 50 points a spin.
  peer.Send(CSMilitrayTurntableReq{1, 1});
  ASSERT_TRUE(wait_answers(2));
  EXPECT_EQ(answers()[1].nOpType, 1);
  EXPECT_EQ(answers()[1].nRewardPos, 6);
  peer.Send(CSMilitrayTurntableReq{2, 1});
  ASSERT_TRUE(wait_answers(3));
  s = answers()[2];
  EXPECT_EQ(s.nOpType, 0);
  EXPECT_EQ(s.nTurnTimes, 2);
  EXPECT_EQ(s.nTotalTimes, 5);
  EXPECT_EQ(s.nMilitaryPoints, 70);
  ASSERT_TRUE(s.tRewardList);
  EXPECT_FALSE(s.tRewardList->empty()) << "the claim's answer carries its reward";
  peer.Send(CSMilitrayTurntableReq{1, 1});
  ASSERT_TRUE(wait_answers(4));
  EXPECT_EQ(answers()[3].nRewardPos, 2);
  peer.Send(CSMilitrayTurntableReq{1, 1});
  ASSERT_TRUE(wait_answers(5));
  EXPECT_EQ(answers()[4].nRewardPos, 6) << "round again";

  // Gift 1's flag; a gift beyond the list changes nothing and is still answered.
  peer.Send(CSMilitrayTurntableReq{3, 1});
  ASSERT_TRUE(wait_answers(6));
  ASSERT_TRUE(answers()[5].tTotalGiftList);
  EXPECT_EQ((*answers()[5].tTotalGiftList)[0].nFlag, 1);
  peer.Send(CSMilitrayTurntableReq{3, 9});
  ASSERT_TRUE(wait_answers(7));
  EXPECT_EQ(answers()[6].tTotalGiftList->size(), 3u);
}

TEST(DevserverMilitaryWheel, AWheelScenarioThatDoesNotFitIsRefused) {
  for (const char* bad : {R"({"wheel":[1]})", R"({"wheel":{"points":"many"}})", R"({"wheel":{"tasks":[[1]]}})",
                          R"({"wheel":{"gifts":["yes"]}})", R"({"wheel":{"positions":3}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
