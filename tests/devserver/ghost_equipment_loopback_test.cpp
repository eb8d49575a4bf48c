// The devserver's ghost equipment: the scenario's state answered to the ghost requests, a level
// raised with its experience emptied, a beast soul and a vessel raised, and a scenario member that does not fit refused at start.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/ghost_equipment_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Each test starts its own devserver with a JSON scenario, logs one peer in, sends ghost requests
// and compares the messages the peer has collected. Received<T>() gives the messages of one type
// in arrival order, so a test waits for the count to grow before it reads the new answer by index.
// The steps within a test build on each other: a level raised by one request is part of the state
// that the next answer must show, so they cannot be reordered freely.
TEST(DevserverGhostEquipment, TheScenarioStateAnswersTheRequests) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"ghost_equipment":{"groups":[{"nExp":40,"nLevel":2},{"nExp":7}],
                              "beast_soul":[1,2],"beast_soul_open":1,"bought":{"2":3},"points":90,
                              "vessels":[4,1],"trump_level":2}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ghost_a", "鬼神"));
  p.Send(CSGhostEquipInfo{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCGhostEquipBaseInfo>().empty() && !p.Received<SCBeastSoulBaseInfo>().empty(); }));
  const SCGhostEquipBaseInfo info = p.Received<SCGhostEquipBaseInfo>()[0];
  // The scenario names two groups, yet eight come back: a short list is filled up to the full
  // length. The second group leaves out nLevel, so a member may be missing from a group.
  ASSERT_EQ(info.ghost_info.size(), 8u);
  EXPECT_EQ(info.ghost_info[0].nExp, 40);
  EXPECT_EQ(info.ghost_info[0].nLevel, 2);
  EXPECT_EQ(info.ghost_info[1].nExp, 7);
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[0].isOpen, 1);
  // Filled up in the same way: [1,2] becomes seven levels with zeros at the end.
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[0].seven_love_lv_list, (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0}));

  // Requests count groups from 1 and the answer's list from 0, so group 1 is ghost_info[0]. Its
  // level goes from 2 to 3 and its 40 experience drops to 0.
  p.Send(CSGhostEquipUpgrade{1});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCGhostEquipBaseInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCGhostEquipBaseInfo>()[1].ghost_info[0].nLevel, 3);
  EXPECT_EQ(p.Received<SCGhostEquipBaseInfo>()[1].ghost_info[0].nExp, 0);
  p.Send(CSGhostEquipUpgrade{9});  // no such group: the state unchanged
  // A group out of range is still answered with the full state, which gives the test a third
  // message to wait for.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCGhostEquipBaseInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCGhostEquipBaseInfo>()[2].ghost_info[0].nLevel, 3);

  // With 1 as the first member the request only asks for the state. The answer carries the
  // scenario's trump_level and its two vessels filled up to seven.
  p.Send(CSGhostEquipBloodReq{1, 0});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCGhostEquipBloodInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCGhostEquipBloodInfo>()[0].nTrumpLevel, 2);
  EXPECT_EQ(p.Received<SCGhostEquipBloodInfo>()[0].tLevelList, (std::vector<int32_t>{4, 1, 0, 0, 0, 0, 0}));
  // UPGRADE raises the vessel named (vessel 3 from 0 is activated).
  p.Send(CSGhostEquipBloodReq{2, 3});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCGhostEquipBloodInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCGhostEquipBloodInfo>()[1].tLevelList, (std::vector<int32_t>{4, 1, 1, 0, 0, 0, 0}));

  p.Send(CSBeastSoulActReq{3, 0, {}});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCBeastSoulExchangeInfo>().empty(); }));
  const SCBeastSoulExchangeInfo shop = p.Received<SCBeastSoulExchangeInfo>()[0];
  // The scenario's points arrive as the exchange count. The bought entry "2":3 becomes one row
  // with index 2 and times 3, its JSON key read as a number.
  EXPECT_EQ(shop.nExechangeCount, 90);
  ASSERT_EQ(shop.tBuyInfos.size(), 1u);
  EXPECT_EQ(shop.tBuyInfos[0].index, 2);
  EXPECT_EQ(shop.tBuyInfos[0].times, 3);

  // UpgradeSys raises the soul named (soul 3 from 0 is activated); a soul outside 1 .. 7 changes
  // nothing.
  p.Send(CSBeastSoulActReq{0, 3, {}});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBeastSoulBaseInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[1].seven_love_lv_list, (std::vector<int32_t>{1, 2, 1, 0, 0, 0, 0}));
  p.Send(CSBeastSoulActReq{0, 8, {}});
  // The soul out of range is answered too, so the test compares a third state with the second
  // instead of waiting for silence.
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBeastSoulBaseInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[2].seven_love_lv_list, (std::vector<int32_t>{1, 2, 1, 0, 0, 0, 0}));
}

TEST(DevserverGhostEquipment, TheControlReplacesARolesStateAndSendsIt) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"ghost_equipment":{"beast_soul_open":1}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ghost_c", "鬼神"));
  const std::string state = R"({"groups":[{"nExp":60,"nLevel":2}],"beast_soul":[1],"vessels":[3]})";
  EXPECT_EQ(server.Control("/dev/ghost_equipment?account=ghost_c&fields=" + HttpClient::UrlEncode(state)), "ok 1");
  // The peer has sent no ghost request yet, so these three messages come from the control. Reading
  // index 0 below also shows that no earlier state arrived, since the scenario's own would have
  // isOpen 1.
  ASSERT_TRUE(p.WaitFor([&] {
    return !p.Received<SCGhostEquipBaseInfo>().empty() && !p.Received<SCBeastSoulBaseInfo>().empty() &&
           !p.Received<SCGhostEquipBloodInfo>().empty();
  }));
  EXPECT_EQ(p.Received<SCGhostEquipBaseInfo>()[0].ghost_info[0].nLevel, 2);
  // Replaced whole: the scenario's open flag is gone with the rest.
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[0].isOpen, 0);
  EXPECT_EQ(p.Received<SCBeastSoulBaseInfo>()[0].seven_love_lv_list[0], 1);
  EXPECT_EQ(p.Received<SCGhostEquipBloodInfo>()[0].tLevelList[0], 3);
  // The state stays for the next asks; a member that does not fit changes nothing.
  EXPECT_EQ(server.Control("/dev/ghost_equipment?account=ghost_c&fields=" + HttpClient::UrlEncode(R"({"points":"many"})"))
                .rfind("error", 0),
            0u);
  // The error reply alone does not show that the state survived. Asking again does: the first
  // vessel is still at 3.
  p.Send(CSGhostEquipBloodReq{1, 0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCGhostEquipBloodInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCGhostEquipBloodInfo>()[1].tLevelList[0], 3);
}

TEST(DevserverGhostEquipment, TheWashRequestsChangeTheWornPiecesWords) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"equip_sys":{"worn":[{"slot":256,"item_id":6101}]}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ghost_w", "鬼神"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCWornEquipList>().empty(); }));
  // The scenario gives only a slot and an item, so the series has to be read from the worn list. 0
  // stands for not found and stops the test below.
  int64_t series = 0;
  const SCWornEquipList worn = p.Received<SCWornEquipList>()[0];
  for (const MsgWornEquip& w : worn.equip_list)
    if (w.slot == 256) series = w.equip.series;
  ASSERT_NE(series, 0);
  // Each request is answered by the worn record's change: {smith_1, smith_2} after it. Words are
  // prefix 1's life (type 5) at a value from bit 16 on.
  auto word = [](int64_t value) { return 5 | (int64_t{1} << 8) | (value << 16); };
  // One wash request and the two words the piece must hold after it.
  struct Step {
    int open_type;
    int64_t smith_1, smith_2;
  };
  // Type 1 fills smith_1 when both words are empty and smith_2 otherwise, type 3 empties smith_2,
  // and type 2 moves smith_2 into smith_1. As numbers, word(50) is 5 + 256 + 50 * 65536 = 3277061
  // and word(90) is 5898501. Each row starts from the result of the row before.
  const Step steps[] = {{1, word(50), 0}, {1, word(50), word(90)}, {3, word(50), 0},
                        {1, word(50), word(90)}, {2, word(90), 0}, {1, word(90), word(30)}};
  size_t answers = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.open_type);
    p.Send(CSGhostEquipWashInfo{st.open_type, 1, series});
    ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOneItemInfoChange>().size() == answers + 1; }));
    // The index is the old count and the increment follows, so each step reads its own answer and
    // the next wait expects one more.
    const MsgItemRecord r = p.Received<SCOneItemInfoChange>()[answers++].equip;
    EXPECT_EQ(r.series, series);
    EXPECT_EQ(r.smith_1, st.smith_1);
    EXPECT_EQ(r.smith_2, st.smith_2);
  }
  // A series nobody wears: no answer (the heartbeat's comes first).
  p.Send(CSGhostEquipWashInfo{1, 1, 12345});
  // Silence cannot be waited for, so this request acts as a marker: once its answer is here, an
  // answer to the wash before it would have been counted too.
  p.Send(CSGhostEquipInfo{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCGhostEquipBaseInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCOneItemInfoChange>().size(), answers);
}

TEST(DevserverGhostEquipment, AScenarioMemberThatDoesNotFitIsRefused) {
  // The four misfits are a string in place of a list, eight vessels where seven fit, a bought key
  // that is not a number, and a string in place of a number.
  for (const char* bad : {R"({"ghost_equipment":{"groups":"none"}})", R"({"ghost_equipment":{"vessels":[1,2,3,4,5,6,7,8]}})",
                          R"({"ghost_equipment":{"bought":{"one":1}}})", R"({"ghost_equipment":{"points":"many"}})"}) {
    // Declared inside the loop, so each scenario gets a new process and the previous one is
    // destroyed first.
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
