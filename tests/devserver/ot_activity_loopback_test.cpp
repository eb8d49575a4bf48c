// The devserver's operation activities: the States of the section's views after the role's
// information, a view's Info with every held entry for act_type 0, a scenario reply matched on
// its view, act type and params (its entries replace the held ones), the held entry as it is
// otherwise, the festival turntable's records, and the default section.
#include <gtest/gtest.h>

#include "protocol/ot_activity_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kOtScenario = R"({"dev_accounts": true, "operation": {
  "views": {"CommonNewActivityView29": {"nState": 1, "end_s": 600, "rankType": 2, "open_day": 3, "gear": 2,
                                         "entries": {"1": {"raw_hex": "9101"}, "14": {"raw_hex": "9102"}}},
            "CommonNewActivityView35": {"nState": 2, "entries": {"4": {"raw_hex": "90"}}}},
  "replies": [{"view": "CommonNewActivityView29", "act_type": 14, "param1": 1,
               "entries": {"14": {"raw_hex": "9103"}},
               "send": [{"msg": "SCTurntableMultiDrawInfo", "fields": {"nType": 1, "tItems": [3, 3]}}]}],
  "festival_records": {"info": [{"name": "路人", "itemId": 1001}], "record": 5}}})";

std::string OtHex(const RawRecord& r) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : r.bytes) {
    out.push_back(d[c >> 4]);
    out.push_back(d[c & 15]);
  }
  return out;
}

TEST(DevserverOtActivity, StatesInfosRepliesAndRecords) {
  DevServerProcess server(test_paths::DevserverPath(), kOtScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ot_peer", "运营"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerRevelryState>().empty(); }));
  ASSERT_EQ(p.Received<SCOTCommonNewActivityView29_State>().size(), 1u);
  const auto state = p.Received<SCOTCommonNewActivityView29_State>()[0];
  EXPECT_EQ(state.nState, 1);
  EXPECT_EQ(state.rankType, 2);
  EXPECT_GT(state.nEndTime, 0);
  EXPECT_EQ(p.Received<SCServerRevelryState>()[0].nState, 2);
  EXPECT_TRUE(p.Received<SCOTCommonNewActivityView28_State>().empty()) << "a view the section does not list";

  // The whole view.
  CSReqCommonNewActivityView29 all;
  p.Send(all);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOTCommonNewActivityView29_Info>().size() == 1; }));
  auto info = p.Received<SCOTCommonNewActivityView29_Info>()[0];
  EXPECT_EQ(info.nType, 0);
  EXPECT_EQ(info.nOpenDay, 3);
  EXPECT_EQ(info.nGear, 2);
  ASSERT_EQ(info.tData.size(), 2u);
  EXPECT_EQ(OtHex(info.tData[14]), "9102");

  // A reply that matches: its entry replaces the held one, then its sends.
  CSReqCommonNewActivityView29 draw;
  draw.act_type = 14;
  draw.param1 = 1;
  draw.param2 = 7;  // the reply names no param2: any
  p.Send(draw);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCTurntableMultiDrawInfo>().empty(); }));
  info = p.Received<SCOTCommonNewActivityView29_Info>()[1];
  EXPECT_EQ(info.nType, 14);
  ASSERT_EQ(info.tData.size(), 1u);
  EXPECT_EQ(OtHex(info.tData[14]), "9103");
  EXPECT_EQ(p.Received<SCTurntableMultiDrawInfo>()[0].tItems, (std::vector<int32_t>{3, 3}));

  // No reply matches: the held entry (the reply's now) as it is.
  draw.param1 = 2;
  p.Send(draw);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOTCommonNewActivityView29_Info>().size() == 3; }));
  info = p.Received<SCOTCommonNewActivityView29_Info>()[2];
  EXPECT_EQ(info.nType, 14);
  EXPECT_EQ(OtHex(info.tData[14]), "9103");

  // View 35 is selected by act_type.
  CSReqCommonNewActivityView35 revelry;
  revelry.act_type = 4;
  p.Send(revelry);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerRevelryInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCServerRevelryInfo>()[0].act_type, 4);
  EXPECT_EQ(p.Received<SCServerRevelryInfo>()[0].tData.size(), 1u);

  p.Send(CSFestitalTurnTableReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCFestitalTurnTableInfo>().empty(); }));
  const auto records = p.Received<SCFestitalTurnTableInfo>()[0];
  ASSERT_EQ(records.info.size(), 1u);
  EXPECT_EQ(records.info[0].name, "路人");
  EXPECT_EQ(records.record, 5);
}

TEST(DevserverOtActivity, WithoutASectionEveryViewIsOpenWithAnEntryPerActType) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ot_default", "默认"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerRevelryState>().empty(); }));
  EXPECT_EQ(p.Received<SCOTCommonNewActivityView28_State>().at(0).nState, 1);
  EXPECT_EQ(p.Received<SCOTCommonNewActivityView34_State>().at(0).nState, 1);
  CSReqCommonNewActivityView29 all;
  p.Send(all);
  CSReqCommonNewActivityView28 all28;
  p.Send(all28);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCOTCommonNewActivityView28_Info>().empty(); }));
  ASSERT_FALSE(p.Received<SCOTCommonNewActivityView29_Info>().empty());
  auto info = p.Received<SCOTCommonNewActivityView29_Info>()[0];
  EXPECT_EQ(info.tData.size(), 17u);
  EXPECT_EQ(info.nOpenDay, 1);
  EXPECT_EQ(info.nGear, 1);
  EXPECT_EQ(OtHex(info.tData[17]), "90");
  EXPECT_EQ(p.Received<SCOTCommonNewActivityView28_Info>()[0].tData.size(), 6u);
}

}  // namespace
