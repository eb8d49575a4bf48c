// The devserver's cross-server arena: what a role hears at home, the ranking and record requests,
// a match that sends the role to the cross server's arena scene with its rival and scripted fight,
// the exit that sends it home to where it left, a cancel, and a scenario that does not fit.
#include <gtest/gtest.h>

#include "protocol/cross_msg.h"
#include "protocol/login_msg.h"
#include "protocol/role_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kScenario = R"({"dev_accounts":true,"arena":{"is_open":1,"battlefield_state":0,"dailyCount":4,
  "ranking":{"2":[{"name":"甲","integral":900}]},"rival":{"job":3,"name":"乙"},"result":0,"fight_seconds":30}})";

TEST(DevserverCross, AMatchGoesToTheArenaOnTheCrossServerAndTheExitHome) {
  DevServerProcess server(test_paths::DevserverPath(), kScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer home;
  ASSERT_TRUE(home.Enter(server.game_port(), "arena_a", "竞技者"));
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattleStateInfo>().empty() && !home.Received<SCBattlefieldActState>().empty(); }));
  EXPECT_EQ(home.Received<SCCrossKingBattleStateInfo>()[0].isOpen, 1);
  EXPECT_EQ(home.Received<SCBattlefieldActState>()[0].nState, 0);
  const int home_scene = home.Received<SCMainRoleInfo>().back().scene_id;

  home.Send(CSCrossKingBattleReq{1, 2});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattleRankingInfo>().empty(); }));
  const SCCrossKingBattleRankingInfo rank = home.Received<SCCrossKingBattleRankingInfo>()[0];
  EXPECT_EQ(rank.ranking_index, 2);
  ASSERT_TRUE(rank.ranking_info && rank.ranking_info->size() == 1);
  EXPECT_EQ((*rank.ranking_info)[0].name, "甲");
  home.Send(CSCrossKingBattleReq{2, 0});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattlePersonalInfo>().empty(); }));
  EXPECT_EQ(home.Received<SCCrossKingBattlePersonalInfo>()[0].dailyCount, 4);
  ASSERT_TRUE(home.Received<SCCrossKingBattlePersonalInfo>()[0].my_ranking_info);
  EXPECT_EQ(home.Received<SCCrossKingBattlePersonalInfo>()[0].my_ranking_info->size(), 3u);

  // A cancel before any hop: answered, nothing moves.
  home.Send(CSCrossKingBattleReq{5, 1});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattleMatchInfo>().empty(); }));
  EXPECT_EQ(home.Received<SCCrossKingBattleMatchInfo>()[0].match_info->sctype, 2);
  EXPECT_TRUE(home.Received<SCTransmitBegin>().empty());

  // The match: the answer, then the order to the cross server.
  home.Send(CSCrossKingBattleReq{4, 3});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCTransmitBegin>().empty(); }));
  const auto answers = home.Received<SCCrossKingBattleMatchInfo>();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].match_info->sctype, 1);
  EXPECT_EQ(answers[1].match_info->result, 0);
  const SCTransmitBegin order = home.Received<SCTransmitBegin>()[0];
  EXPECT_EQ(order.target_server_id, 10000);
  EXPECT_EQ(order.port, server.cross_port());

  DevServerPeer cross;
  ASSERT_TRUE(cross.EnterAs(server.cross_port(), "arena_a", home.role_id()));
  EXPECT_EQ(cross.Received<SCMainRoleInfo>().back().scene_id, 170) << "placed in the arena scene";
  ASSERT_TRUE(cross.WaitFor([&] { return !cross.Received<SCCrossKingBattleMatchRivalInfo>().empty(); }));
  const auto rival = cross.Received<SCCrossKingBattleMatchRivalInfo>()[0].rival_info;
  ASSERT_TRUE(rival && rival->pk_end_time);
  EXPECT_GT(*rival->pk_end_time, 1700000000) << "a moment of the server's clock, the fight's length ahead";
  EXPECT_TRUE(cross.Received<SCCrossKingBattleStateInfo>().empty()) << "the open states are the home server's";
  // The scripted fight ends after its 30 s of the stepped clock.
  ASSERT_TRUE(server.Step(29));
  ASSERT_TRUE(server.Step(2));
  ASSERT_TRUE(cross.WaitFor([&] { return !cross.Received<SCCrossKingBattleMatchInfo>().empty(); }));
  const MsgKingBattleMatch end = *cross.Received<SCCrossKingBattleMatchInfo>()[0].match_info;
  EXPECT_EQ(end.sctype, 3);
  EXPECT_EQ(end.result, 0);
  EXPECT_EQ(end.job, 3);
  EXPECT_EQ(end.targetName, "乙");

  // The exit on the cross server: the order home; the home login stands where the role left.
  cross.Send(CSCrossKingBattleReq{3, 0});
  ASSERT_TRUE(cross.WaitFor([&] { return !cross.Received<SCTransmitBegin>().empty(); }));
  EXPECT_EQ(cross.Received<SCTransmitBegin>()[0].target_server_id, 1);
  EXPECT_EQ(cross.Received<SCTransmitBegin>()[0].port, server.game_port());
  DevServerPeer back;
  ASSERT_TRUE(back.EnterAs(server.game_port(), "arena_a", home.role_id()));
  EXPECT_EQ(back.Received<SCMainRoleInfo>().back().scene_id, home_scene);
}

TEST(DevserverCross, AQueuedRoleWaitsForItsMatchAndACancelKeepsItHome) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"arena":{"match_seconds":3}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer home;
  ASSERT_TRUE(home.Enter(server.game_port(), "arena_w", "排队者"));
  home.Send(CSCrossKingBattleReq{4, 2});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattleMatchInfo>().empty(); }));
  EXPECT_EQ(home.Received<SCCrossKingBattleMatchInfo>()[0].match_info->sctype, 1);
  // Cancelled within the wait: no hop when the wait would have ended.
  ASSERT_TRUE(server.Step(1));
  home.Send(CSCrossKingBattleReq{5, 2});
  ASSERT_TRUE(home.WaitFor([&] { return home.Received<SCCrossKingBattleMatchInfo>().size() == 2; }));
  ASSERT_TRUE(server.Step(3));
  // A record request after the steps: its answer comes after anything the wait would have sent.
  home.Send(CSCrossKingBattleReq{2, 0});
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCCrossKingBattlePersonalInfo>().empty(); }));
  EXPECT_TRUE(home.Received<SCTransmitBegin>().empty());
  // Queued again and left alone: the hop comes when the wait ends.
  home.Send(CSCrossKingBattleReq{4, 2});
  ASSERT_TRUE(home.WaitFor([&] { return home.Received<SCCrossKingBattleMatchInfo>().size() == 3; }));
  ASSERT_TRUE(server.Step(2));
  home.Send(CSCrossKingBattleReq{2, 0});
  ASSERT_TRUE(home.WaitFor([&] { return home.Received<SCCrossKingBattlePersonalInfo>().size() == 2; }));
  EXPECT_TRUE(home.Received<SCTransmitBegin>().empty()) << "2 s of the 3";
  ASSERT_TRUE(server.Step(1.5));
  ASSERT_TRUE(home.WaitFor([&] { return !home.Received<SCTransmitBegin>().empty(); }));
  EXPECT_EQ(home.Received<SCTransmitBegin>()[0].target_server_id, 10000);
}

TEST(DevserverCross, AnArenaScenarioThatDoesNotFitIsRefused) {
  for (const char* bad : {R"({"arena":{"fight_seconds":"soon"}})", R"({"arena":{"rival":{"name":7}}})", R"({"arena":[1]})",
                          R"({"arena":{"match_seconds":-1}})", R"({"arena":{"battle_power":"strong"}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
