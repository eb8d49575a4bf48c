// The devserver's official post, item-equipment list and four symbols: the scenario's state after
// the main role's information; the level-up answered with the raised level and its result, the
// fight and four-symbols requests with their new state; a put-on moving a bag piece into the slot
// its item names (the piece worn there before back into the bag), the take-offs emptying their
// slots into the bag; and a scenario member that does not fit refused at start.
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/bag_msg.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/four_inages_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Seals of the shipped item table: 4001 and 4002 fit slot 35 (stages 1 and 2), 4004 slot 36.
constexpr int kSeal35 = 4001, kBetter35 = 4002, kSeal36 = 4004;

TEST(DevserverGuanWei, TheScenarioStateAndItsRequests) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"guan_wei":{"level":1,"four_inages":[0,1]},
                              "equip_sys":{"bag":[{"item_id":4002,"num":1}],
                                           "seal_list":[{"slot":35,"item_id":4001},{"slot":36,"item_id":4004}]}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "guanwei_a", "官职"));
  ASSERT_TRUE(p.WaitFor([&] {
    return !p.Received<SCGuanWeiInfo>().empty() && !p.Received<SCIsFightAndNum>().empty() &&
           !p.Received<SCFourInagesInfo>().empty() && !p.Received<SCAllItemEquipList>().empty();
  }));
  EXPECT_EQ(p.Received<SCGuanWeiInfo>()[0].level, 1);
  EXPECT_EQ(p.Received<SCIsFightAndNum>()[0].isFightFlag, 0u);
  EXPECT_EQ(p.Received<SCFourInagesInfo>()[0].tLevelList, (std::vector<int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(p.Received<SCAllItemEquipList>()[0].equip_list.at(35), kSeal35);

  p.Send(CSGuanWeiDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCOpResult>().empty(); }));
  EXPECT_EQ(p.Received<SCGuanWeiInfo>().back().level, 2);
  EXPECT_EQ(p.Received<SCOpResult>()[0].opType, 15);
  EXPECT_EQ(p.Received<SCOpResult>()[0].nResult, 1);
  p.Send(CSEquipFight{3, 1});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCIsFightAndNum>().size() == 2; }));
  EXPECT_EQ(p.Received<SCIsFightAndNum>()[1].isFightFlag, 4u);
  p.Send(CSEquipFight{3, 0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCIsFightAndNum>().size() == 3; }));
  EXPECT_EQ(p.Received<SCIsFightAndNum>()[2].isFightFlag, 0u);
  p.Send(CSFourInages{1});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFourInagesInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCFourInagesInfo>()[1].tLevelList, (std::vector<int32_t>{1, 1, 0, 0}));

  // The put-on: the bag piece's series from the bag list.
  p.Send(CSGetBagListReq{});
  int64_t series = 0;
  ASSERT_TRUE(p.WaitFor([&] {
    const std::vector<SCRoleBagItemList> lists = p.Received<SCRoleBagItemList>();
    for (const SCRoleBagItemList& page : lists)
      for (const MsgItemRecord& r : page.item_list)
        if (r.item_id == kBetter35) series = r.series;
    return series != 0;
  })) << "the bag's seal";
  CSPutOnItemEquip put_on;
  put_on.series = series;
  p.Send(put_on);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCItemEquipList>().empty() && !p.Received<SCAddOneItemToBag>().empty(); }));
  ASSERT_FALSE(p.Received<SCDeleteOneItem>().empty());
  EXPECT_EQ(p.Received<SCDeleteOneItem>().back().series, series);
  EXPECT_EQ(p.Received<SCItemEquipList>()[0].slot, 35);
  EXPECT_EQ(p.Received<SCItemEquipList>()[0].itemid, kBetter35);
  EXPECT_EQ(p.Received<SCAddOneItemToBag>().back().equip.item_id, kSeal35) << "the piece worn before";

  p.Send(CSTookOffItemEquip{kBetter35});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCItemEquipList>().size() == 2; }));
  EXPECT_EQ(p.Received<SCItemEquipList>()[1].slot, 35);
  EXPECT_EQ(p.Received<SCItemEquipList>()[1].itemid, 0);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCAddOneItemToBag>().back().equip.item_id == kBetter35; }));

  p.Send(CSTakeOffAllEquip{1});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCItemEquipList>().size() == 7; })) << "five slots of group 1";
  EXPECT_EQ(p.Received<SCItemEquipList>()[3].slot, 36);
  EXPECT_EQ(p.Received<SCItemEquipList>()[6].slot, 39);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCAddOneItemToBag>().back().equip.item_id == kSeal36; }));
}

TEST(DevserverGuanWei, AScenarioMemberThatDoesNotFitIsRefused) {
  for (const char* bad : {R"({"guan_wei":[]})", R"({"guan_wei":{"level":-1}})", R"({"guan_wei":{"four_inages":[1,2,3,4,5]}})",
                          R"({"guan_wei":{"fight_flags":"x"}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
