// The devserver's elimination tournament: the bracket after the main role's information with the
// role in its slot, the bracket again on code 6, a granted match on code 7 that moves nobody, the
// myth store purchase taken in, and a scenario that reshapes the bracket or does not fit.
#include <gtest/gtest.h>

#include "protocol/cross_msg.h"
#include "protocol/login_msg.h"
#include "protocol/myth_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

TEST(DevserverTournament, TheBracketAMatchAndAPurchase) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer home;
  ASSERT_TRUE(home.Enter(server.game_port(), "tour_a", "武道者"));
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCMartialConventionData>().empty(); }));
  const SCMartialConventionData b = home.Received<SCMartialConventionData>()[0];
  EXPECT_EQ(b.round, 2);
  ASSERT_EQ(b.mcData.size(), 32u);
  EXPECT_EQ(b.mcData[0].id, home.role_id());
  EXPECT_EQ(b.mcData[0].name, "武道者");
  // The first round decided: the role won its pair, its second-round rival (slot 4) too.
  EXPECT_EQ(b.mcData[0].round, 1);
  EXPECT_EQ(b.mcData[1].isGameOver, 1);
  EXPECT_EQ(b.mcData[3].round, 1);
  EXPECT_EQ(b.mcData[2].isGameOver, 1);

  home.Send(CSCrossKingBattleReq{6, 0});
  ASSERT_TRUE(home.WaitFor([&] { return home.Received<SCMartialConventionData>().size() == 2; }));
  home.Send(CSCrossKingBattleReq{7, 0});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattleMatchInfo>().empty(); }));
  const MsgKingBattleMatch m = *home.Received<SCCrossKingBattleMatchInfo>()[0].match_info;
  EXPECT_EQ(m.sctype, 1);
  EXPECT_EQ(m.result, 0);
  home.Send(CSBuyItemMythShop{2, 7, 1});
  ASSERT_TRUE(home.WaitFor([&] { return server.Control("/dev/received?account=tour_a").find("CSBuyItemMythShop") != std::string::npos; }));
  EXPECT_TRUE(home.Received<SCTransmitBegin>().empty()) << "a tournament match moves nobody";
}

TEST(DevserverTournament, AScenarioReshapesTheBracketOrIsRefused) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"tournament":{"round":1,"main_slot":2,"mcData":[{"name":"甲","index":1},{"name":"乙","index":2}]}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer home;
  ASSERT_TRUE(home.Enter(server.game_port(), "tour_b", "第二"));
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCMartialConventionData>().empty(); }));
  const SCMartialConventionData b = home.Received<SCMartialConventionData>()[0];
  EXPECT_EQ(b.round, 1);
  ASSERT_EQ(b.mcData.size(), 2u);
  EXPECT_EQ(b.mcData[0].name, "甲");
  EXPECT_EQ(b.mcData[1].name, "第二");
  EXPECT_EQ(b.mcData[1].id, home.role_id());

  for (const char* bad : {R"({"tournament":{"main_slot":"one"}})", R"({"tournament":{"main_slot":40}})",
                          R"({"tournament":{"round":"two"}})", R"({"tournament":[1]})"}) {
    DevServerProcess refused(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(refused.ok()) << bad;
  }
}

}  // namespace
