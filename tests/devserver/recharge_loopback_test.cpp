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
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

class DevserverRecharge : public testing::Test {
 protected:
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
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCMultiStageChargeInfo>().empty(); }));
  }
  nlohmann::json Pay(const std::string& order, int64_t amount) {
    const nlohmann::json body = {{"account", "recharge_peer"}, {"order", order}, {"product", static_cast<int>(ChargeRmbId::BreakShieldGift)},
                                 {"amount", amount},          {"role_id", peer_.role_id()}, {"server_id", 1}};
    std::string reply;
    bool done = false;
    http_.Post(server_.http_url("/store/pay"), body.dump(), "", [&](const std::string&, const std::string&, const char* d, long n) {
      if (n > 0) reply.assign(d, static_cast<size_t>(n));
      done = true;
    });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < give_up) http_.Poll(5);
    return nlohmann::json::parse(reply, nullptr, false);
  }
  // The role's gold as the last attribute message that carried it says.
  int64_t Gold() {
    int64_t gold = -1;
    for (const SCMainRoleAttr& m : peer_.Received<SCMainRoleAttr>())
      for (const RoleAttrValue& a : m.attrs)
        if (a.key == static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) gold = a.value;
    return gold;
  }
  template <class T>
  T Last() {
    const auto all = peer_.Received<T>();
    return all.empty() ? T{} : all.back();
  }
  DevServerProcess server_;
  DevServerPeer peer_;
  HttpClient http_;
};

TEST_F(DevserverRecharge, WordsStatesAndClaims) {
  const SCDirectorGiftInfo table = peer_.Received<SCDirectorGiftInfo>().front();
  EXPECT_EQ(table.receiveType, 0);
  EXPECT_EQ(table.gift_info, (std::map<int32_t, int64_t>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(Last<SCEveryDayChargeDataRet>().every_day_charge_count, 3000);
  EXPECT_EQ(Last<SCNewRechargeGiftInfo>().actType, 1);

  ASSERT_TRUE(peer_.Send(CSBuyDirectorGiftReq{1}));
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCDirectorGiftInfo>().receiveType == 1; }));
  EXPECT_EQ(Last<SCDirectorGiftInfo>().nType, 1);
  EXPECT_EQ(Last<SCDirectorGiftInfo>().buy_state, 1);
  ASSERT_TRUE(peer_.WaitFor([&] { return Gold() == 200; })) << "the price of 300 is taken from 500";
  // Bought once: a second buy is refused with a tip and costs nothing.
  ASSERT_TRUE(peer_.Send(CSBuyDirectorGiftReq{1}));
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCSystemTipsMsg>().content == "已购买"; }));
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(peer_.Received<SCDirectorGiftInfo>().size(), 2u) << "the table, then the one buy";

  ASSERT_TRUE(peer_.Send(CSEveryDayChargeDrawAwardReq{2}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCEveryDayChargeDataRet>().size() == 2; }));
  EXPECT_EQ(Last<SCEveryDayChargeDataRet>().every_day_grade_list, (std::vector<int32_t>{0, 1}));
  ASSERT_TRUE(peer_.Send(CSNewRechargeGiftReq{1, 2}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCNewRechargeGiftInfo>().size() == 2; }));
  EXPECT_EQ(Last<SCNewRechargeGiftInfo>().nGetFlag, 4u) << "bit 2 for day 2";
  ASSERT_TRUE(peer_.Send(CSMultiStageRechargeReq{2, 3}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCMultiStageChargeInfo>().size() == 2; }));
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
  EXPECT_EQ(Pay("s_3", 19800)["code"], 1);
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCDirectorGiftInfo>().buy_state == 3; }));
}

}  // namespace
