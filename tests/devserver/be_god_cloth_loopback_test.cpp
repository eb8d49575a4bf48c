// The devserver's appearance event: the scenario's state (or the default) after the main role's
// information, a claim answered with the held state, a state the devserver sends kept as the
// role's, and a scenario member that does not fit refused at start.
#include <gtest/gtest.h>

#include "protocol/be_god_cloth_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

TEST(DevserverBeGodCloth, TheStateFollowsTheRoleInfoAndAnswersTheClaim) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"be_god_cloth":{"task_state":7,"award_state":1,"left_s":500}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "god_a", "封神"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCFengShenFashionInfo>().empty(); }));
  const SCFengShenFashionInfo first = p.Received<SCFengShenFashionInfo>()[0];
  EXPECT_EQ(first.task_state, 7u);
  EXPECT_EQ(first.award_state, 1u);
  EXPECT_GT(first.activity_leftTime, 490);
  EXPECT_LE(first.activity_leftTime, 500);

  // No game rules: the claim is answered with the state as it is held.
  CSFengShenFashionReq claim;
  claim.index = 2;
  p.Send(claim);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFengShenFashionInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCFengShenFashionInfo>()[1].award_state, 1u);
}

TEST(DevserverBeGodCloth, TheDefaultRunsWithTabTwosTasksDone) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "god_b", "封神"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCFengShenFashionInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCFengShenFashionInfo>()[0].task_state, 0b1100u);
  EXPECT_EQ(p.Received<SCFengShenFashionInfo>()[0].award_state, 0u);
  EXPECT_GT(p.Received<SCFengShenFashionInfo>()[0].activity_leftTime, 0);
}

TEST(DevserverBeGodCloth, AScenarioMemberThatDoesNotFitIsRefused) {
  for (const char* bad : {R"({"be_god_cloth":[]})", R"({"be_god_cloth":{"task_state":-1}})",
                          R"({"be_god_cloth":{"award_state":"all"}})", R"({"be_god_cloth":{"left_s":1.5}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
