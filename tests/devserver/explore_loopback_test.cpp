// The devserver's treasure hunt: a section that does not fit is refused at load; the front page
// carries the section's state; the scripted draw results come in order and then the default
// prizes of the cost row; a count award claimed sets its flag; the quick use takes the scripted
// experience items; a points-shop purchase lowers the points by the shipped row's price and puts
// its goods into the bag.
#include <gtest/gtest.h>

#include "protocol/bag_msg.h"
#include "protocol/explore_msg.h"
#include "protocol/role_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

TEST(DevserverExplore, ASectionThatDoesNotFitIsRefusedAtLoad) {
  for (const char* bad : {R"({"explore": []})", R"({"explore": {"lib_index": "one"}})",
                          R"({"explore": {"world_records": [{"roleName": "x"}]}})",
                          R"({"explore": {"draws": {"4": [[23]]}}})", R"({"explore": {"draws": {"1": [["x"]]}}})",
                          R"({"explore": {"warehouse": [{"item_id": 23, "num": 0}]}})",
                          R"({"explore": {"count": {"flagAry": "1"}}})"}) {
    SCOPED_TRACE(bad);
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok());
  }
}

constexpr const char* kScenario = R"({"dev_accounts": true, "explore": {
  "lib_index": 2, "points": 300, "my_records": [23], "world_records": [{"item_id": 24, "roleName": "甲"}],
  "count": {"xunbao_count": 7, "flagAry": [1]},
  "warehouse": [{"item_id": 33, "num": 2}, {"item_id": 23}],
  "draws": {"2": [[24, 30]]}, "exp_items": [33]}})";

TEST(DevserverExplore, FrontPageDrawsAwardsQuickUseAndTheShop) {
  DevServerProcess server(test_paths::DevserverPath(), kScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "explore_peer", "寻宝"));

  p.Send(CSFirstPageDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCXunBaoSerRecord>().empty(); }));
  EXPECT_EQ(p.Received<SCXunBaoConfigInfo>()[0].lib_index, 2);
  EXPECT_EQ(p.Received<SCFlushXunbaoJiFen>()[0].xunbao_jifen, 300);
  EXPECT_EQ(p.Received<SCXunbaoAwardInfo>()[0].info.xunbao_count, 7);
  EXPECT_EQ(p.Received<SCXunBaoRecord>()[0].record_list.size(), 1u);
  EXPECT_EQ(p.Received<SCXunBaoSerRecord>()[0].record_list[0].roleName, "甲");

  // Kind 2: the script's list, then the default: ten prizes of library 2's first board.
  CSXunbaoReq draw;
  draw.type_index = 2;
  p.Send(draw);
  p.Send(draw);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXunBaoResult>().size() == 2 && p.Received<SCXunbaoAwardInfo>().size() == 3; }));
  const std::vector<MsgExploreItemRecord> first = p.Received<SCXunBaoResult>()[0].treasures;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].item_id, 24);
  EXPECT_EQ(first[1].item_id, 30);
  EXPECT_NE(first[0].series, first[1].series);
  EXPECT_EQ(p.Received<SCXunBaoResult>()[1].treasures.size(), 10u);
  EXPECT_EQ(p.Received<SCXunbaoAwardInfo>()[2].info.xunbao_count, 27) << "raised by each draw's num";
  EXPECT_EQ(p.Received<SCXunBaoSerRecord>().back().record_list.back().roleName, "寻宝");

  CSGetExploreAward claim;
  claim.index = 3;
  p.Send(claim);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXunbaoAwardInfo>().size() == 4; }));
  EXPECT_EQ(p.Received<SCXunbaoAwardInfo>()[3].info.flagAry, (std::vector<int32_t>{1, 0, 1}));

  p.Send(CSDmkjQuickUseExpItem{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMoveToBag>().empty(); }));
  EXPECT_EQ(p.Received<SCMoveToBag>()[0].item_list.size(), 1u) << "the experience item only";

  // Shop row 2 of the shipped table costs 30 points.
  const size_t added = p.Received<SCAddOneItemToBag>().size();
  CSIntegralExchangeBagReq buy;
  buy.index = 2;
  buy.count = 1;
  p.Send(buy);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFlushXunbaoJiFen>().size() == 2; }));
  EXPECT_EQ(p.Received<SCFlushXunbaoJiFen>()[1].xunbao_jifen, 270);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCAddOneItemToBag>().size() > added; }));
  buy.index = 99;
  p.Send(buy);
  p.Send(CSFirstPageDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFlushXunbaoJiFen>().size() == 3; }));
  EXPECT_EQ(p.Received<SCFlushXunbaoJiFen>()[2].xunbao_jifen, 270) << "a row the shop has not changes nothing";
}

}  // namespace
