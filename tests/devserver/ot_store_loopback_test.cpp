// The devserver's store of the channel kit's payments and its scripted operation claims: a paid
// payment delivers view 29's plan bought; an unknown product, another amount, another account's
// role and an order paid before are refused and deliver nothing; cancel and fail answer 2 and 0;
// a held delivery waits for its release; and the claims of a target row and of the plan's days
// set their flags.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/http_client.h"
#include "protocol/charge_msg.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

constexpr int kInvestAct = 8;

class DevserverStore : public testing::Test {
 protected:
  DevserverStore() : server_(test_paths::DevserverPath(), R"({"dev_accounts": true})") {}
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << server_.startup_output();
    ASSERT_TRUE(peer_.Enter(server_.game_port(), "store_peer", "买家"));
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCServerRevelryState>().empty(); }));
  }
  // Posts a payment; the store's answer (null when it gave none in JSON).
  nlohmann::json Pay(const std::string& order, int64_t amount, int32_t product = static_cast<int32_t>(ChargeRmbId::FestivalsGift),
                     std::optional<int64_t> role = std::nullopt, const std::string& account = "store_peer") {
    const nlohmann::json body = {{"account", account}, {"order", order}, {"product", product},
                                 {"amount", amount},   {"role_id", role.value_or(peer_.role_id())}, {"server_id", 1}};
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
  size_t Infos29() { return peer_.Received<SCOTCommonNewActivityView29_Info>().size(); }
  // The plan entry of the last view-29 Info that carries it.
  std::optional<OtInvestEntry> Plan() {
    const auto infos = peer_.Received<SCOTCommonNewActivityView29_Info>();
    for (auto it = infos.rbegin(); it != infos.rend(); ++it)
      if (auto e = it->tData.find(kInvestAct); e != it->tData.end()) {
        OtInvestEntry plan;
        std::string reason;
        if (netcodec::DecodeRecord(e->second, plan, reason)) return plan;
      }
    return std::nullopt;
  }
  DevServerProcess server_;
  DevServerPeer peer_;
  HttpClient http_;
};

TEST_F(DevserverStore, APaidPaymentDeliversThePlanAndTheRefusalsDeliverNothing) {
  EXPECT_EQ(Pay("r_1", 3000), (nlohmann::json{{"code", 1}, {"order", "r_1"}}));
  ASSERT_TRUE(peer_.WaitFor([&] { return Infos29() == 1; }));
  ASSERT_TRUE(Plan());
  EXPECT_EQ(Plan()->buyFlag, 1);
  EXPECT_EQ(Plan()->configIndex, 2) << "the rest of the held entry stays";

  struct Case {
    const char* name;
    std::string order;
    int64_t amount;
    int32_t product;
    std::optional<int64_t> role;
  } refused[] = {
      {"the same order again", "r_1", 3000, 1001, std::nullopt},
      {"an unknown product", "r_2", 3000, 4242, std::nullopt},
      {"an amount that is no offer's price", "r_3", 3001, 1001, std::nullopt},
      {"another account's role", "r_4", 3000, 1001, int64_t{987654321}},
  };
  for (const Case& c : refused) EXPECT_EQ(Pay(c.order, c.amount, c.product, c.role)["code"], 0) << c.name;
  EXPECT_EQ(Pay("r_5", 6800)["code"], 1) << "gear 2's price";
  ASSERT_TRUE(peer_.WaitFor([&] { return Infos29() == 2; }));
  EXPECT_EQ(Infos29(), 2u) << "the refusals delivered nothing";
}

TEST_F(DevserverStore, AnswersAsSetAndAHeldDeliveryWaitsForItsRelease) {
  EXPECT_EQ(server_.Control("/dev/store?answer=cancel"), "ok 0");
  EXPECT_EQ(Pay("c_1", 3000)["code"], 2);
  EXPECT_EQ(server_.Control("/dev/store?answer=fail"), "ok 0");
  EXPECT_EQ(Pay("c_2", 3000)["code"], 0);
  EXPECT_EQ(server_.Control("/dev/store?answer=none"), "ok 0");
  EXPECT_TRUE(Pay("c_3", 3000).is_discarded()) << "no answer in the kit's form";
  EXPECT_EQ(server_.Control("/dev/store?answer=paid&hold=1"), "ok 0");
  EXPECT_EQ(Pay("c_4", 3000)["code"], 1);
  EXPECT_EQ(Infos29(), 0u);
  EXPECT_EQ(server_.Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(peer_.WaitFor([&] { return Infos29() == 1; }));
  EXPECT_EQ(Plan()->buyFlag, 1);
  EXPECT_NE(server_.Control("/dev/store?answer=maybe").find("error"), std::string::npos);
}

TEST_F(DevserverStore, ClaimsSetTheirFlags) {
  // The plan: day 3's award, then today's free award.
  CSReqCommonNewActivityView29 claim;
  claim.act_type = kInvestAct;
  claim.param1 = 2;
  claim.param2 = 3;
  peer_.Send(claim);
  ASSERT_TRUE(peer_.WaitFor([&] { return Infos29() == 1; }));
  EXPECT_EQ(Plan()->rewardList, 4);
  claim.param1 = 1;
  claim.param2 = 2;
  peer_.Send(claim);
  ASSERT_TRUE(peer_.WaitFor([&] { return Infos29() == 2; }));
  EXPECT_EQ(Plan()->freeList, 1);
  EXPECT_EQ(Plan()->rewardList, 4);

  // View 32's cumulative recharge (act type 1): row 2 claimed beside row 1.
  CSReqCommonNewActivityView32 row;
  row.act_type = 1;
  row.param1 = 2;
  peer_.Send(row);
  ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCOTCommonNewActivityView32_Info>().empty(); }));
  const auto info = peer_.Received<SCOTCommonNewActivityView32_Info>().back();
  ASSERT_EQ(info.tData.count(1), 1u);
  OtTargetEntry e;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeRecord(info.tData.at(1), e, reason)) << reason;
  EXPECT_EQ(e.ary, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{1, 1})));
  EXPECT_EQ(e.nowValue, 3000);
}

// The recharge pages' claims on the default section: view 33's continuous recharge (act type 11,
// row 1 claimable), day lists (act type 5) and multi-stage recharge (act type 3, stage 1
// claimable, stage 2 below target), and view 34's daily recharge (act type 2).
TEST_F(DevserverStore, RechargePageClaimsSetTheirFlags) {
  auto entry33 = [&](int32_t act, auto& out) {
    std::string reason;
    const auto infos = peer_.Received<SCOTCommonNewActivityView33_Info>();
    return !infos.empty() && infos.back().tData.count(act) == 1 &&
           netcodec::DecodeRecord(infos.back().tData.at(act), out, reason);
  };
  auto send33 = [&](int32_t act, int32_t p1) {
    const size_t before = peer_.Received<SCOTCommonNewActivityView33_Info>().size();
    CSReqCommonNewActivityView33 req;
    req.act_type = act;
    req.param1 = p1;
    peer_.Send(req);
    return peer_.WaitFor([&] { return peer_.Received<SCOTCommonNewActivityView33_Info>().size() > before; });
  };
  ASSERT_TRUE(send33(11, 1));
  OtContinueEntry cont;
  ASSERT_TRUE(entry33(11, cont));
  EXPECT_EQ(cont.flags, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{2, 0, 0})));

  ASSERT_TRUE(send33(5, 2));
  OtDayListEntry days;
  ASSERT_TRUE(entry33(5, days));
  EXPECT_EQ(days.ary, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{0, 1})));

  struct Stage {
    int32_t claim;
    int32_t flag1, flag2;  // stages 1 and 2 after it
  } stages[] = {{2, 1, 0}, {1, 2, 0}};  // a stage below target is no claim
  for (const Stage& st : stages) {
    ASSERT_TRUE(send33(3, st.claim));
    OtMultiStageEntry multi;
    ASSERT_TRUE(entry33(3, multi));
    ASSERT_TRUE(multi.cfgInfo && multi.cfgInfo->size() >= 2);
    EXPECT_EQ((*multi.cfgInfo)[0].bFlag, st.flag1) << st.claim;
    EXPECT_EQ((*multi.cfgInfo)[1].bFlag, st.flag2) << st.claim;
  }

  CSReqCommonNewActivityView34 daily;
  daily.act_type = 2;
  daily.param1 = 1;
  peer_.Send(daily);
  ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCOTCommonNewActivityView34_Info>().empty(); }));
  const auto info = peer_.Received<SCOTCommonNewActivityView34_Info>().back();
  ASSERT_EQ(info.tData.count(2), 1u);
  OtDailyChargeEntry e;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeRecord(info.tData.at(2), e, reason)) << reason;
  EXPECT_EQ(e.flags, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{3})));
}

}  // namespace
