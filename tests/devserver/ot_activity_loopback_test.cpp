// The devserver's operation activities: the States of the section's views after the role's
// information, a view's Info with every held entry for act_type 0, a scenario reply matched on
// its view, act type and params (its entries replace the held ones), the held entry as it is
// otherwise, the festival turntable's records, and the default section.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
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

// A carnival state's list from its bytes.
template <class List>
void ListOf(const RawRecord& raw, List& out) {
  const netcodec::UnpackLimits limits{};
  netcodec::WireIn in(raw.bytes, limits);
  netcodec::DecodeError err;
  netcodec::WireHead h;
  EXPECT_TRUE(in.Head(h) && netcodec::DecodeAfterHead(in, h, out, err));
}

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
  OtLanternEntry lantern;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeRecord(info.tData[17], lantern, reason)) << reason;
  EXPECT_EQ(lantern.xi_qi_zhi, 150) << "a draw kind's entry holds enough for a draw";
  EXPECT_EQ(p.Received<SCOTCommonNewActivityView28_Info>()[0].tData.size(), 6u);
}

// The default marble script: a draw names the next scripted slot and lowers the draws, the
// collect grants the drawn slots with the log, a redraw does both; view 31's ten-draw comes back
// as a multi-draw result.
TEST(DevserverOtActivity, TheMarbleScriptDrawsCollectsAndRedrawsAndTheDialsTenDrawIsAMultiDraw) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ot_marble", "弹珠"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerRevelryState>().empty(); }));
  constexpr int32_t kMarble = 14;  // HappyMarbleType in the shipped table
  auto marble = [&](int32_t p1, int32_t p2) {
    const size_t before = p.Received<SCOTCommonNewActivityView29_Info>().size();
    CSReqCommonNewActivityView29 req;
    req.act_type = kMarble;
    req.param1 = p1;
    req.param2 = p2;
    p.Send(req);
    EXPECT_TRUE(p.WaitFor([&] { return p.Received<SCOTCommonNewActivityView29_Info>().size() > before; }));
    const auto info = p.Received<SCOTCommonNewActivityView29_Info>().back();
    OtMarbleEntry e;
    std::string reason;
    EXPECT_EQ(info.nType, kMarble);
    EXPECT_TRUE(info.tData.count(kMarble) && netcodec::DecodeRecord(info.tData.at(kMarble), e, reason)) << reason;
    return e;
  };
  const OtMarbleEntry spin = marble(1, 1);
  EXPECT_EQ(spin.surplusCount, 11);
  EXPECT_EQ(spin.m_nIndex, 11) << "gear 1's first library";
  EXPECT_EQ(spin.m_nPos, 1);
  EXPECT_EQ(spin.type, 0);
  const OtMarbleEntry collect = marble(2, 1);
  EXPECT_EQ(collect.type, 1);
  EXPECT_EQ(collect.awardString, "1");
  ASSERT_TRUE(collect.records);
  ASSERT_EQ(collect.records->size(), 1u);
  EXPECT_NE(collect.records->front().find("{wordcolor"), std::string::npos) << "the crafted name";
  const OtMarbleEntry redraw = marble(3, 10);
  EXPECT_EQ(redraw.surplusCount, 1);
  EXPECT_EQ(redraw.type, 10);
  EXPECT_EQ(redraw.m_nPos, 2) << "the script's next slot";
  EXPECT_EQ(std::count(redraw.awardString->begin(), redraw.awardString->end(), '|'), 10) << "eleven won in all";
  EXPECT_EQ(marble(1, 10).surplusCount, 0) << "never below 0";

  CSReqCommonNewActivityView31 ten;
  ten.act_type = 4;  // CondTurntableType: the dial with a show list
  ten.param1 = 10;
  ten.param2 = 0;
  p.Send(ten);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCTurntableMultiDrawInfo>().empty(); }));
  EXPECT_EQ(p.Received<SCTurntableMultiDrawInfo>()[0].nType, 1);
  EXPECT_EQ(p.Received<SCTurntableMultiDrawInfo>()[0].tItems, (std::vector<int32_t>{3, 3, 9}));
}

// The default carnival: both extras after the role's information (three gifts, their first gear
// bought; five first kills, the first taken, the second claimable); a buy sets the gift's next
// gear, a claim takes the row's reward, each answered with its op's state.
TEST(DevserverOtActivity, TheCarnivalsExtrasComeAfterTheRoleAndItsBuysAndClaimsAreAnswered) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ot_carnival", "狂欢"));
  auto last = [&](int32_t op) -> std::optional<SCOSCelGiftHandle> {
    std::optional<SCOSCelGiftHandle> out;
    for (const SCOSCelGiftHandle& m : p.Received<SCOSCelGiftHandle>())
      if (m.opType == op) out = m;
    return out;
  };
  auto gears = [&] {
    OtCelGiftGears g;
    ListOf(last(1)->nInfo, g);
    return g;
  };
  auto kills = [&] {
    OtCelFirstKills k;
    ListOf(last(2)->nInfo, k);
    return k;
  };
  ASSERT_TRUE(p.WaitFor([&] { return last(1) && last(2); }));
  EXPECT_EQ(gears(), (OtCelGiftGears{1, 1, 1}));
  ASSERT_EQ(kills().size(), 5u);
  EXPECT_EQ(kills()[0].awardFlag, 1);
  EXPECT_EQ(kills()[1].killFlag, 1);
  EXPECT_EQ(kills()[1].awardFlag, 0);

  const size_t before = p.Received<SCOSCelGiftHandle>().size();
  CSReqOSCelGiftHandle buy;
  buy.opType = 1;
  buy.nIndex = 2;
  p.Send(buy);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOSCelGiftHandle>().size() > before; }));
  EXPECT_EQ(gears(), (OtCelGiftGears{1, 3, 1}));
  CSReqOSCelGiftHandle claim;
  claim.nIndex = 2;
  p.Send(claim);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCOSCelGiftHandle>().size() > before + 1; }));
  EXPECT_EQ(kills()[1].awardFlag, 1);
}

}  // namespace

// The default section's shops, gifts and turntables: view 29's points wheel draws the script's
// next slot and claims it; view 30's discount shop, timed from the view's first request, buys a
// good and refreshes to the other goods; its special offers and view 34's staged gift buy; view
// 28's daily shop buys by row.
TEST(DevserverOtActivity, TheShopsGiftsAndTurntablesAreAnsweredByScript) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "ot_shops", "商店"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerRevelryState>().empty(); }));
  // The entry of `act` in the answer to (act, p1, p2) of a view's request class.
  auto ask = [&]<class CS, class SC, class Entry>(CS req, SC*, Entry e, int32_t act, int32_t p1, int32_t p2) {
    const size_t before = p.Received<SC>().size();
    req.act_type = act;
    req.param1 = p1;
    req.param2 = p2;
    p.Send(req);
    EXPECT_TRUE(p.WaitFor([&] { return p.Received<SC>().size() > before; }));
    const auto info = p.Received<SC>().back();
    std::string reason;
    EXPECT_TRUE(info.tData.count(act) && netcodec::DecodeRecord(info.tData.at(act), e, reason)) << reason;
    return e;
  };
  SCOTCommonNewActivityView29_Info* v29 = nullptr;
  const auto drawn = ask(CSReqCommonNewActivityView29{}, v29, OtFestTurntableEntry{}, 12, 1, 0);
  EXPECT_EQ(drawn.awardIndex, 3) << "the script's first slot";
  EXPECT_EQ(drawn.awardFlag, 0b101 | 0b100);
  EXPECT_TRUE(drawn.endTime) << "timed at the view's first request";
  EXPECT_EQ(ask(CSReqCommonNewActivityView29{}, v29, OtFestTurntableEntry{}, 12, 2, 0).awardIndex, 0);

  SCOTCommonNewActivityView30_Info* v30 = nullptr;
  const auto bought = ask(CSReqCommonNewActivityView30{}, v30, OtIndexedBuyEntry{}, 2, 2, 3);
  ASSERT_TRUE(bought.ary && bought.time);
  EXPECT_EQ(bought.ary->at(3), 1);
  EXPECT_GT(*bought.time, 0);
  const auto refreshed = ask(CSReqCommonNewActivityView30{}, v30, OtIndexedBuyEntry{}, 2, 1, 0);
  ASSERT_TRUE(refreshed.ary && refreshed.time);
  EXPECT_EQ(*refreshed.ary, (std::map<int32_t, int32_t>{{5, 0}, {6, 0}, {7, 0}, {8, 0}}));
  EXPECT_GT(*refreshed.time, *bought.time);
  const auto offer = ask(CSReqCommonNewActivityView30{}, v30, OtIndexedBuyEntry{}, 3, 1, 0);
  ASSERT_TRUE(offer.ary);
  EXPECT_EQ(offer.ary->at(1), 2);

  SCOTCommonNewActivityView34_Info* v34 = nullptr;
  EXPECT_EQ(ask(CSReqCommonNewActivityView34{}, v34, OtGearGiftEntry{}, 4, 0, 0).payIndex, 2);
  SCOTCommonNewActivityView28_Info* v28 = nullptr;
  EXPECT_EQ(ask(CSReqCommonNewActivityView28{}, v28, OtDailyShopEntry{}, 6, 1, 0).ary, (std::vector<int32_t>{1, 1}));
}
