// The devserver's festival activities: the States of the section's views after the role's
// information, a view's Info of type 0 with every held record, a scenario reply matched on its
// view, type and numbers (its records replace the held ones), the held record as it is
// otherwise, records written by their kind's fields, the default section that lists none, and
// the draw warehouse with the hunts' and the dice board's scripts.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_info_msg.h"
#include "protocol/festival_msg.h"
#include "runtime/net/msg_codec.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kFestivalScenario = R"({"dev_accounts": true, "festival": {
  "views": {"CommonNewActivityView1": {"nState": 1, "end_s": 600, "open_day": 2,
                                       "records": {"2": {"kind": "ChargeTurnTable", "fields": {"surplusCount": 4}},
                                                   "6": {"raw_hex": "05"}}},
            "CommonNewActivityView27": {"nState": 2, "open_day": 5}},
  "replies": [{"view": "CommonNewActivityView1", "n_type": 2, "n_parm_1": 1,
               "records": {"2": {"kind": "ChargeTurnTable", "fields": {"surplusCount": 3, "val": 1}}},
               "send": [{"msg": "SCConsumeTurntableAwards", "fields": {"awards": [{"id": 5, "count": 2}]}}]}]}})";

FestivalWheelRecord WheelOf(const FestivalSubRecord& raw) {
  FestivalWheelRecord r;
  std::string reason;
  EXPECT_TRUE(netcodec::DecodeRecord(raw, r, reason)) << reason;
  return r;
}

TEST(DevserverFestival, StatesInfosRepliesAndHeldRecords) {
  DevServerProcess server(test_paths::DevserverPath(), kFestivalScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "festival_peer", "节日"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCXianbaoState>().empty(); }));
  ASSERT_EQ(p.Received<SCBackStageActTenState>().size(), 1u);
  EXPECT_EQ(p.Received<SCBackStageActTenState>()[0].nState, 1);
  EXPECT_GT(p.Received<SCBackStageActTenState>()[0].nEndTime, 1700000000) << "Unix seconds";
  EXPECT_EQ(p.Received<SCXianbaoState>()[0].nState, 2);
  EXPECT_TRUE(p.Received<SCMidAutumnState>().empty()) << "a view the section does not list";

  // The whole view, with its day.
  p.Send(CSReqBackstageActTenOp{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBackStageActTenInfo>().size() == 1; }));
  auto info = p.Received<SCBackStageActTenInfo>()[0];
  EXPECT_EQ(info.nType, 0);
  EXPECT_EQ(info.nOpenDay, 2);
  ASSERT_EQ(info.tData.size(), 2u);
  EXPECT_EQ(WheelOf(info.tData[2]).surplusCount, 4);
  EXPECT_EQ(info.tData[6].bytes, std::string(1, '\x05')) << "a wrong-shaped record goes out as written";
  CSXianbaoReq competition;
  p.Send(competition);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCXianbaoInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCXianbaoInfo>()[0].open_day, 5);

  // A reply that matches: its record replaces the held one, then its sends.
  CSReqBackstageActTenOp draw;
  draw.n_type = 2;
  draw.n_parm_1 = 1;
  draw.n_parm_2 = 10;  // the reply names no second number: any
  p.Send(draw);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCConsumeTurntableAwards>().empty(); }));
  info = p.Received<SCBackStageActTenInfo>()[1];
  EXPECT_EQ(info.nType, 2);
  ASSERT_EQ(info.tData.size(), 1u);
  EXPECT_EQ(WheelOf(info.tData[2]).surplusCount, 3);
  EXPECT_EQ(p.Received<SCConsumeTurntableAwards>()[0].awards[0].id, 5);

  // No reply matches: the held record (the reply's now) as it is; a type without one, empty.
  draw.n_parm_1 = 2;
  p.Send(draw);
  draw.n_type = 9;
  p.Send(draw);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBackStageActTenInfo>().size() == 4; }));
  EXPECT_EQ(WheelOf(p.Received<SCBackStageActTenInfo>()[2].tData[2]).surplusCount, 3);
  EXPECT_EQ(p.Received<SCBackStageActTenInfo>()[3].nType, 9);
  EXPECT_TRUE(p.Received<SCBackStageActTenInfo>()[3].tData.empty());
}

TEST(DevserverFestival, WithoutASectionNoViewIsToldOf) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "festival_quiet", "安静"));
  // A request of host view 1 all the same: its development records, on day 1.
  p.Send(CSReqBackstageActTenOp{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCBackStageActTenInfo>().empty(); }));
  EXPECT_TRUE(p.Received<SCBackStageActTenState>().empty());
  const auto info = p.Received<SCBackStageActTenInfo>()[0];
  EXPECT_EQ(info.nOpenDay, 1);
  ASSERT_TRUE(info.tData.count(2));
  EXPECT_EQ(WheelOf(info.tData.at(2)).surplusCount, 12);
}

template <class Record>
Record RecordOf(const FestivalSubRecord& raw) {
  Record r;
  std::string reason;
  EXPECT_TRUE(netcodec::DecodeRecord(raw, r, reason)) << reason;
  return r;
}

// A scripted wheel: a draw names the next scripted slot and lowers the draws left (never below
// 0), the collect grows the won indexes by the draw's slots and carries the log; the
// consumption wheel names the slot's index, stores it, and its collect sends the awards.
TEST(DevserverFestival, AScriptedWheelAnswersItsDrawsAndCollects) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true, "festival": {"views": {
    "CommonNewActivityView1": {"draws": {"2": {"kind": "ChargeTurnTable", "fields": {"surplusCount": 11},
        "slots": [{"LibID": 1, "pos": 3, "index": 3}, {"LibID": 2, "pos": 5, "index": 5}], "log": ["甲|灵石|2"]}}},
    "CommonNewActivityView22": {"draws": {"3": {"kind": "ConsumeTurnTable", "fields": {"surplusCount": 2},
        "slots": [{"index": 4, "id": 33, "count": 5}]}}}}}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "festival_draw", "转盘"));
  auto wheel = [&](size_t k) { return RecordOf<FestivalWheelRecord>(p.Received<SCBackStageActTenInfo>()[k].tData.at(2)); };
  CSReqBackstageActTenOp req;
  req.n_type = 2;
  req.n_parm_1 = 1;
  req.n_parm_2 = 1;
  p.Send(req);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBackStageActTenInfo>().size() == 1; }));
  EXPECT_EQ(wheel(0).val, 1);
  EXPECT_EQ(wheel(0).m_nIndex, 1);
  EXPECT_EQ(wheel(0).m_nPos, 3);
  EXPECT_EQ(wheel(0).surplusCount, 10);
  req.n_parm_1 = 2;
  p.Send(req);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBackStageActTenInfo>().size() == 2; }));
  EXPECT_EQ(wheel(1).type, 1);
  EXPECT_EQ(wheel(1).awardString, "3");
  EXPECT_EQ(wheel(1).records, (std::vector<std::string>{"甲|灵石|2"}));
  EXPECT_EQ(wheel(1).val, 0);
  // Ten more: the script's slots in turn, the count stops at 0.
  req.n_parm_1 = 1;
  req.n_parm_2 = 10;
  p.Send(req);
  req.n_parm_1 = 2;
  p.Send(req);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCBackStageActTenInfo>().size() == 4; }));
  EXPECT_EQ(wheel(2).surplusCount, 0);
  EXPECT_EQ(wheel(2).m_nIndex, 2) << "the next slot: library 2";
  EXPECT_EQ(wheel(3).type, 10);
  EXPECT_EQ(wheel(3).awardString, "3|5|3|5|3|5|3|5|3|5|3");

  CSHungryGhostFestivalReq spin;
  spin.n_type = 3;
  spin.n_parm_1 = 1;
  spin.n_parm_2 = 1;
  p.Send(spin);
  spin.n_parm_1 = 2;
  p.Send(spin);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCConsumeTurntableAwards>().empty(); }));
  const auto ghost = p.Received<SCHungryGhostFestivalInfo>();
  ASSERT_EQ(ghost.size(), 2u);
  EXPECT_EQ(RecordOf<FestivalConsumeWheelRecord>(ghost[0].tData.at(3)).m_nIndex, 4);
  EXPECT_EQ(RecordOf<FestivalConsumeWheelRecord>(ghost[0].tData.at(3)).surplusCount, 1);
  EXPECT_EQ(RecordOf<FestivalConsumeWheelRecord>(ghost[1].tData.at(3)).m_nIndex, 0);
  ASSERT_EQ(p.Received<SCConsumeTurntableAwards>()[0].awards.size(), 1u);
  EXPECT_EQ(p.Received<SCConsumeTurntableAwards>()[0].awards[0].id, 33);
  EXPECT_EQ(p.Received<SCConsumeTurntableAwards>()[0].awards[0].count, 5);
}

TEST(DevserverFestival, ASectionThatDoesNotFitIsRefusedAtLoad) {
  for (const char* bad : {R"({"festival": {"views": {"CommonNewActivityView3": {}}}})",
                          R"({"festival": {"views": {"CommonNewActivityView1": {"records": {"2": {"kind": "Nope"}}}}}})",
                          R"({"festival": {"replies": [{"view": "CommonNewActivityView1", "n_type": "two"}]}})"}) {
    SCOPED_TRACE(bad);
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok());
  }
}

}  // namespace

// The warehouse, the dice roll and the two hunts' scripts: a roll answered by the scripted face
// and cell with a roll less, the take-reward with no face; the limited hunt's slot not stored
// and its collect greying the slot; a Qixi draw filling the warehouse, which moves into the bag.
constexpr const char* kHuntScenario = R"({"dev_accounts": true, "explore": {"warehouse": [{"item_id": 23, "num": 2}]},
  "festival": {"views": {
    "CommonNewActivityView16": {"draws": {"4": {"kind": "DragonTreasure", "fields": {"nCellIndex": 2, "nLeftTimes": 3},
                                                "slots": [{"face": 4, "cell": 6}]}}},
    "CommonNewActivityView19": {"draws": {"3": {"kind": "LimitXunbao", "fields": {"tFlagLists": [0]},
                                                "slots": [{"index": 3, "id": 33, "count": 5}], "log": ["{btn;1;x;1;1}"]}}},
    "CommonNewActivityView20": {"draws": {"4": {"kind": "QiXiXunbao", "fields": {"nActorCount": 1},
                                                "slots": [{"id": 301, "count": 1}]}}}}}})";

TEST(DevserverFestival, TheWarehouseAndTheHuntAndDiceScripts) {
  DevServerProcess server(test_paths::DevserverPath(), kHuntScenario);
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "hunt_peer", "寻宝"));

  CSDragonTreasureReq roll;
  roll.n_type = 4;
  roll.n_parm_1 = 1;
  p.Send(roll);
  roll.n_parm_1 = 2;
  p.Send(roll);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCDragonTreasureInfo>().size() == 2; }));
  const auto rolled = RecordOf<FestivalDiceRecord>(p.Received<SCDragonTreasureInfo>()[0].tData[4]);
  EXPECT_EQ(rolled.nDiceNum, 4);
  EXPECT_EQ(rolled.nCellIndex, 6);
  EXPECT_EQ(rolled.nLeftTimes, 2);
  const auto taken = RecordOf<FestivalDiceRecord>(p.Received<SCDragonTreasureInfo>()[1].tData[4]);
  EXPECT_EQ(taken.nDiceNum, 0);
  EXPECT_EQ(taken.nCellIndex, 6);

  CSSingleDayActReq hunt;
  hunt.n_type = 3;
  hunt.n_parm_1 = 1;
  p.Send(hunt);
  hunt.n_parm_1 = 2;
  p.Send(hunt);
  hunt.n_parm_1 = 0;
  hunt.n_type = 0;
  p.Send(hunt);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCSingleDayActInfo>().size() == 3; }));
  EXPECT_EQ(RecordOf<FestivalLimitXunbaoRecord>(p.Received<SCSingleDayActInfo>()[0].tData[3]).nIndex, 3);
  const auto collected = RecordOf<FestivalLimitXunbaoRecord>(p.Received<SCSingleDayActInfo>()[1].tData[3]);
  EXPECT_EQ(collected.nIndex, 0);
  EXPECT_EQ(collected.tFlagLists, (std::vector<int32_t>{0, 0, 2}));
  ASSERT_EQ(collected.tServerRecords.size(), 1u);
  EXPECT_EQ(collected.tServerRecords[0].sName, "{btn;1;x;1;1}");
  EXPECT_EQ(RecordOf<FestivalLimitXunbaoRecord>(p.Received<SCSingleDayActInfo>()[2].tData[3]).nIndex, 0)
      << "the won slot is not stored";

  CSQixiActReq draw;
  draw.n_type = 4;
  draw.n_parm_1 = 2;
  draw.n_parm_2 = 1;
  p.Send(draw);
  p.Send(CSReturnWarehouseDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCWearHouseDataFrom>().empty(); }));
  const auto qixi = RecordOf<FestivalQixiXunbaoRecord>(p.Received<SCQixiActInfo>()[0].tData[4]);
  EXPECT_EQ(qixi.tRareAwards, std::vector<int32_t>{301});
  EXPECT_EQ(qixi.bIsPlayEffect, 1);
  EXPECT_EQ(qixi.nActorCount, 2);
  const std::vector<MsgExploreItemRecord> list = p.Received<SCWearHouseDataFrom>()[0].storage_list;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].item_id, 23);
  EXPECT_EQ(list[1].item_id, 301);

  CSMovetoBagReq one;
  one.series = list[0].series;
  p.Send(one);
  p.Send(CSMovetoBagReq{});
  p.Send(CSReturnWarehouseDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCWearHouseDataFrom>().size() == 2; }));
  ASSERT_EQ(p.Received<SCMoveToBag>().size(), 2u);
  EXPECT_EQ(p.Received<SCMoveToBag>()[0].item_list, std::vector<int64_t>{list[0].series});
  EXPECT_EQ(p.Received<SCMoveToBag>()[1].item_list, std::vector<int64_t>{list[1].series});
  EXPECT_TRUE(p.Received<SCWearHouseDataFrom>()[1].storage_list.empty());
  EXPECT_GE(p.Received<SCAddOneItemToBag>().size(), 2u) << "the items go into the bag";

  // The development control sets the warehouse and sends it; an entry that does not fit is
  // refused and changes nothing.
  const auto control = [&](const std::string& warehouse) {
    return server.Control("/dev/explore?account=hunt_peer&fields=" + HttpClient::UrlEncode(R"({"warehouse":)" + warehouse + "}"));
  };
  EXPECT_EQ(control(R"([{"item_id":2552,"num":2}])"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCWearHouseDataFrom>().size() == 3; }));
  ASSERT_EQ(p.Received<SCWearHouseDataFrom>()[2].storage_list.size(), 1u);
  EXPECT_EQ(p.Received<SCWearHouseDataFrom>()[2].storage_list[0].item_id, 2552);
  EXPECT_EQ(control(R"([{"num":2}])").rfind("error", 0), 0u);
  p.Send(CSReturnWarehouseDataReq{});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCWearHouseDataFrom>().size() == 4; }));
  EXPECT_EQ(p.Received<SCWearHouseDataFrom>()[3].storage_list.size(), 1u) << "the refused control changed nothing";
}
