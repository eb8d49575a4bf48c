// The devserver's chop-kill tracks: the scenario's levels after the main role's information, each
// level-up answered with the raised level (the eliminate's with its result, and at the table's
// top with the failed result alone), a scenario member that does not fit refused at start; and
// a mall row paid in another currency than the guild's bought: price x count taken from the
// attribute that holds that currency, the items into the bag, the buy count answered.
#include <gtest/gtest.h>

#include "protocol/bag_msg.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/role_msg.h"
#include "protocol/shop_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

TEST(DevserverChopKill, TheScenarioLevelsAnswerTheLevelUps) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"chop_kill":{"eliminate":39,"star_chapters":[30,4],
                              "star_skills":[1,0,2],"inner_demon":7}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "chop_a", "斩杀"));
  ASSERT_TRUE(p.WaitFor([&] {
    return !p.Received<SCEliminateInfo>().empty() && !p.Received<SCXingGongInfo>().empty() &&
           !p.Received<SCInnerDemonInfo>().empty();
  }));
  EXPECT_EQ(p.Received<SCEliminateInfo>()[0].curLevel, 39);
  EXPECT_EQ(p.Received<SCXingGongInfo>()[0].levelInfo, (std::vector<int32_t>{30, 4}));
  EXPECT_EQ(p.Received<SCXingGongInfo>()[0].skillInfo, (std::vector<int32_t>{1, 0, 2, 0}));
  EXPECT_EQ(p.Received<SCInnerDemonInfo>()[0].nlevel, 7);

  // The shipped eliminate table has 40 levels: 39 rises once, then the top answers a failure.
  p.Send(CSEliminateDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOpResult>().size() == 1; }));
  EXPECT_EQ(p.Received<SCEliminateInfo>().back().curLevel, 40);
  EXPECT_EQ(p.Received<SCOpResult>()[0].opType, 16);
  EXPECT_EQ(p.Received<SCOpResult>()[0].nResult, 1);
  p.Send(CSEliminateDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOpResult>().size() == 2; }));
  EXPECT_EQ(p.Received<SCOpResult>()[1].nResult, 0);
  EXPECT_EQ(p.Received<SCEliminateInfo>().size(), 2u) << "no info at the top";

  p.Send(CSChopXingGongReq{1, 2});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXingGongInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCXingGongInfo>()[1].levelInfo, (std::vector<int32_t>{30, 5}));
  p.Send(CSChopXingGongReq{2, 2});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXingGongInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCXingGongInfo>()[2].skillInfo, (std::vector<int32_t>{1, 1, 2, 0}));
  p.Send(CSChopXinMoReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCInnerDemonInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCInnerDemonInfo>()[1].nlevel, 8);
}

TEST(DevserverChopKill, AScenarioMemberThatDoesNotFitIsRefused) {
  for (const char* bad : {R"({"chop_kill":"none"})", R"({"chop_kill":{"eliminate":-1}})",
                          R"({"chop_kill":{"star_skills":[1,2,3,4,5]}})", R"({"chop_kill":{"star_chapters":["a"]}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

TEST(DevserverChopKill, AMallRowInCoinsTakesPriceTimesCountAndGivesTheItems) {
  const int coin = static_cast<int>(OBJ_ATTR::ACTOR_COIN);
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"role_attrs":{"attrs":{")" + std::to_string(coin) + R"(":50000}}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "chop_b", "商城"));
  // Row 212 sells the star palace stone 5501 for 20000 coins (money kind 2).
  p.Send(CSBuyItemFromStore{212, 2, 5501, 0});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCStoreBuyCount>().empty(); }));
  EXPECT_EQ(p.Received<SCStoreBuyCount>()[0].id, 212);
  ASSERT_FALSE(p.Received<SCAddOneItemToBag>().empty());
  EXPECT_EQ(p.Received<SCAddOneItemToBag>().back().equip.item_id, 5501);
  EXPECT_EQ(p.Received<SCAddOneItemToBag>().back().equip.num, 2);
  ASSERT_TRUE(p.WaitFor([&] {
    for (const SCMainRoleAttr& m : p.Received<SCMainRoleAttr>())
      for (const RoleAttrValue& a : m.attrs)
        if (a.key == coin && a.value == 10000) return true;
    return false;
  })) << "50000 - 2 x 20000";
  // Short of the total: refused, nothing answered (the answer of a later request shows the two
  // were handled, in order).
  p.Send(CSBuyItemFromStore{212, 1, 5501, 0});
  p.Send(CSBuyItemFromStore{215, 1, 360, 0});  // 30000 for 360: also short
  p.Send(CSChopXinMoReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCInnerDemonInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCStoreBuyCount>().size(), 1u);
}

}  // namespace
