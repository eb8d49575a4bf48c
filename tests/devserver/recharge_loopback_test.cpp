// The devserver's director gifts and daily recharge families: the words and the scenario's
// family states after the role's information, a luxury buy that sets its bit and costs the
// scenario's gold, the family claims that set the claimed entry, and a paid break-shield stage
// delivered as its word (the same amount again buys the next stage only when its price matches).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/http_client.h"
#include "protocol/charge_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/offer_state_msg.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/recharge_activity_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Each test gets its own devserver process and one entered peer, since gtest builds the fixture
// anew per test. Gold, bought gifts and claimed flags therefore start from the scenario every
// time, and the order ids of one test do not clash with those of another.
class DevserverRecharge : public testing::Test {
 protected:
  // The numeric value of ACTOR_GOLD is spliced in as a quoted JSON key, so the first raw string
  // must end with an opening quote and the next must begin with the closing one.
  DevserverRecharge()
      : server_(test_paths::DevserverPath(), R"({"dev_accounts": true,
          "role_attrs": {"attrs": {")" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + R"(": 500}},
          "director": {"words": {"3": 0}, "prices": {"1": 300}},
          "daily_charge": {"every_day": {"every_day_charge_count": 3000, "every_day_grade_list": [0, 0]},
                           "three_day": {"isOpen": 1, "nChargeDayCount": 2},
                           "multi_stage": {"remainTime": 600, "reward_flag": [0, 0]}}})") {}
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << server_.startup_output();
    ASSERT_TRUE(peer_.Enter(server_.game_port(), "recharge_peer", "充值"));
    // The tests read the director table and the other family states right after this without
    // waiting, so they rely on those messages having arrived by the time this one has.
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCMultiStageChargeInfo>().empty(); }));
  }
  // Posts one break-shield payment and polls until the callback sets done. With no reply the body
  // stays empty and parses to a discarded value instead of throwing here.
  nlohmann::json Pay(const std::string& order, int64_t amount) {
    const nlohmann::json body = {{"account", "recharge_peer"}, {"order", order}, {"product", static_cast<int>(ChargeRmbId::BreakShieldGift)},
                                 {"amount", amount},          {"role_id", peer_.role_id()}, {"server_id", 1}};
    std::string reply;
    bool done = false;
    http_.Post(server_.http_url("/store/pay"), body.dump(), "", [&](const std::string&, const std::string&, const char* d, long n) {
      if (n > 0) reply.assign(d, static_cast<size_t>(n));
      done = true;
    });
    // The steady clock keeps the ten-second limit unaffected by changes to the wall clock.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < give_up) http_.Poll(5);
    return nlohmann::json::parse(reply, nullptr, false);
  }
  // The role's gold as the last attribute message that carried it says.
  int64_t Gold() {
    // -1 means that no message has carried gold yet, so a wait for a real amount cannot succeed
    // early.
    int64_t gold = -1;
    // Goes from oldest to newest and overwrites, so a later message without gold leaves the
    // earlier amount in place.
    for (const SCMainRoleAttr& m : peer_.Received<SCMainRoleAttr>())
      for (const RoleAttrValue& a : m.attrs)
        if (a.key == static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) gold = a.value;
    return gold;
  }
  // Gives a default T when nothing has arrived, which lets WaitFor predicates call it before the
  // first message.
  template <class T>
  T Last() {
    const auto all = peer_.Received<T>();
    return all.empty() ? T{} : all.back();
  }
  // Declared first so that it is destroyed last: the peer and the HTTP client go away before the
  // server process does.
  DevServerProcess server_;
  DevServerPeer peer_;
  HttpClient http_;
};

TEST_F(DevserverRecharge, WordsStatesAndClaims) {
  const SCDirectorGiftInfo table = peer_.Received<SCDirectorGiftInfo>().front();
  EXPECT_EQ(table.receiveType, 0);
  // The scenario names only word 3, yet the table lists types 1 to 4, each at 0.
  EXPECT_EQ(table.gift_info, (std::map<int32_t, int64_t>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(Last<SCEveryDayChargeDataRet>().every_day_charge_count, 3000);
  EXPECT_EQ(Last<SCNewRechargeGiftInfo>().actType, 1);

  ASSERT_TRUE(peer_.Send(CSBuyDirectorGiftReq{1}));
  // receiveType tells the two uses of this message apart: 0 came with the whole table, 1 comes
  // with a single bought gift.
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCDirectorGiftInfo>().receiveType == 1; }));
  EXPECT_EQ(Last<SCDirectorGiftInfo>().nType, 1);
  EXPECT_EQ(Last<SCDirectorGiftInfo>().buy_state, 1);
  ASSERT_TRUE(peer_.WaitFor([&] { return Gold() == 200; })) << "the price of 300 is taken from 500";
  // Bought once: a second buy is refused with a tip and costs nothing.
  ASSERT_TRUE(peer_.Send(CSBuyDirectorGiftReq{1}));
  // The tip answers the refused buy, so the gold and the message count are checked only once it is
  // here.
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCSystemTipsMsg>().content == "已购买"; }));
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(peer_.Received<SCDirectorGiftInfo>().size(), 2u) << "the table, then the one buy";

  ASSERT_TRUE(peer_.Send(CSEveryDayChargeDrawAwardReq{2}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCEveryDayChargeDataRet>().size() == 2; }));
  // Grades count from 1: claiming 2 sets the second entry and leaves the first at 0.
  EXPECT_EQ(Last<SCEveryDayChargeDataRet>().every_day_grade_list, (std::vector<int32_t>{0, 1}));
  ASSERT_TRUE(peer_.Send(CSNewRechargeGiftReq{1, 2}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCNewRechargeGiftInfo>().size() == 2; }));
  // The day is itself the bit number here: 1 << 2 = 4.
  EXPECT_EQ(Last<SCNewRechargeGiftInfo>().nGetFlag, 4u) << "bit 2 for day 2";
  ASSERT_TRUE(peer_.Send(CSMultiStageRechargeReq{2, 3}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCMultiStageChargeInfo>().size() == 2; }));
  // The first number picks the entry and the second the bit, both counted from 1: {2, 3} sets bit
  // 2 of the second entry, again 4.
  EXPECT_EQ(Last<SCMultiStageChargeInfo>().reward_flag, (std::vector<uint32_t>{0, 4}));
  ASSERT_TRUE(peer_.Send(CSRechargeGiftReq{3}));
  ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCRechargeGiftInfo>().empty(); }));
  EXPECT_EQ(Last<SCRechargeGiftInfo>().ary.statsAry, (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(DevserverRecharge, APaidStageIsDeliveredAsItsWord) {
  EXPECT_EQ(Pay("s_1", 9800)["code"], 1);
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCDirectorGiftInfo>().receiveType == 1; }));
  EXPECT_EQ(Last<SCDirectorGiftInfo>().nType, DirectGiftType::BreakShield);
  EXPECT_EQ(Last<SCDirectorGiftInfo>().buy_state, 1);
  // Stage 1 delivered: its price buys nothing more; stage 2's price buys stage 2.
  EXPECT_EQ(Pay("s_2", 9800)["code"], 0);
  // The order id is new each time, so the refusal of s_2 comes from its price and not from a
  // repeated order.
  EXPECT_EQ(Pay("s_3", 19800)["code"], 1);
  // Each stage has its own bit, and the earlier one is kept: 1 for stage 1 plus 2 for stage 2
  // makes 3.
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCDirectorGiftInfo>().buy_state == 3; }));
}

}  // namespace

// ---- the charge ranking carnival

TEST(DevserverCarnival, ASectionThatDoesNotFitIsRefusedAtLoad) {
  // Each section breaks one thing: a list in place of an object, text in place of a number, or a
  // negative end.
  for (const char* bad : {R"({"carnival": []})", R"({"carnival": {"nState": "open"}})", R"({"carnival": {"end_s": -1}})",
                          R"({"carnival": {"info": []}})", R"({"carnival": {"info": {"nOpenDay": "two"}}})"}) {
    // Names the section in a failure, as all of them share one expectation.
    SCOPED_TRACE(bad);
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok());
  }
}

TEST(DevserverCarnival, TheStateAndInfoAfterTheRoleAndEachClaimAnsweredWithItsType) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true, "carnival": {"end_s": 600, "info": {
      "nOpenDay": 2, "daily_recharge_fetch_flag": 1, "cur_get_day": 1, "cur_charge_day": 3,
      "consume_rank_list": {"rankAry": [{"roleId": 9, "name": "甲", "totalVal": 900}], "myRankVal": 0, "flag": 0},
      "data_liveness": [{"type": 5, "value": 9, "flag": 0}, {"type": 6, "value": 0, "flag": 0}]}}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server.game_port(), "carnival_peer", "狂欢"));
  ASSERT_TRUE(peer.WaitFor([&] { return !peer.Received<SCCrossRanKingInfo>().empty(); }));
  ASSERT_EQ(peer.Received<SCCrossRanKingState>().size(), 1u);
  const SCCrossRanKingState state = peer.Received<SCCrossRanKingState>().front();
  EXPECT_EQ(state.nState, 1);
  EXPECT_GT(state.nEndTime, 0);
  // Type 0 marks the info sent on entering; an answer to a claim carries the claim's own type.
  EXPECT_EQ(peer.Received<SCCrossRanKingInfo>().front().nType, 0);

  // Sends one claim and returns the info that answers it. It uses EXPECT because ASSERT needs a
  // function returning void. The info from entering keeps back() valid even if the wait fails.
  auto answer = [&](int32_t type, int32_t index) {
    const size_t before = peer.Received<SCCrossRanKingInfo>().size();
    EXPECT_TRUE(peer.Send(CSCrossRanKingAct{type, index, 0}));
    EXPECT_TRUE(peer.WaitFor([&] { return peer.Received<SCCrossRanKingInfo>().size() == before + 1; }));
    const SCCrossRanKingInfo m = peer.Received<SCCrossRanKingInfo>().back();
    EXPECT_EQ(m.nType, type);
    return m;
  };
  EXPECT_EQ(answer(1, 0).login_gift_fetch_flag, 1);
  EXPECT_EQ(answer(2, 0).daily_recharge_fetch_flag, 2);
  EXPECT_EQ(answer(2, 0).daily_recharge_fetch_flag, 2) << "claimed stays claimed";
  // One claim moves the fetched day from the scenario's 1 straight to the charged day, 3.
  EXPECT_EQ(answer(3, 0).cur_get_day, 3);
  EXPECT_EQ(answer(4, 2).data_recharge.ary, (std::vector<int32_t>{0, 1}));
  ASSERT_EQ(answer(5, 0).consume_rank_list.rankAry.size(), 1u);
  // The index is matched against an entry's type, not its position: 6 sets the second entry, and
  // type 5 stays at 0.
  const SCCrossRanKingInfo liveness = answer(9, 6);
  ASSERT_TRUE(liveness.data_liveness);
  EXPECT_EQ((*liveness.data_liveness)[0].flag, 0);
  EXPECT_EQ((*liveness.data_liveness)[1].flag, 1);
  // A ten-draw of the wishing tree: the count and the warehouse flag up, the draws left down to
  // 0, and the operation result of the draw after the info; a milestone claim marks it.
  const size_t results = peer.Received<SCOpResult>().size();
  // Sent by hand because answer() always passes 0 as the third number, which here is the count of
  // draws.
  ASSERT_TRUE(peer.Send(CSCrossRanKingAct{6, 2, 10}));
  ASSERT_TRUE(peer.WaitFor([&] { return peer.Received<SCOpResult>().size() == results + 1; }));
  EXPECT_EQ(peer.Received<SCOpResult>().back().opType, 22);
  EXPECT_EQ(peer.Received<SCOpResult>().back().nResult, 1);
  // The result follows the info, so once it has arrived the newest info is the draw's.
  const SCCrossRanKingInfo drawn = peer.Received<SCCrossRanKingInfo>().back();
  EXPECT_EQ(drawn.nType, 6);
  ASSERT_TRUE(drawn.christmas_list);
  EXPECT_EQ(drawn.christmas_list->nStoreFlag, 1);
  EXPECT_EQ(drawn.christmas_list->nRestCnt, 0);
  const size_t infos = peer.Received<SCCrossRanKingInfo>().size();
  // With the second number 1 the third is the milestone, counted from 1: 2 marks the second tag.
  ASSERT_TRUE(peer.Send(CSCrossRanKingAct{6, 1, 2}));
  ASSERT_TRUE(peer.WaitFor([&] { return peer.Received<SCCrossRanKingInfo>().size() == infos + 1; }));
  const SCCrossRanKingInfo claimed = peer.Received<SCCrossRanKingInfo>().back();
  ASSERT_TRUE(claimed.christmas_list);
  EXPECT_EQ(claimed.christmas_list->tAwardsTag, (std::vector<int32_t>{0, 1}));
  // Purchases count one more of the good or the slot.
  EXPECT_EQ(answer(7, 3).limit_shop_list.back().index, 3);
  // The scenario holds no purchases, so the first one in slot 2 brings its count to 1.
  EXPECT_EQ(answer(8, 2).discounts_count_list.back().count, 1);
}
