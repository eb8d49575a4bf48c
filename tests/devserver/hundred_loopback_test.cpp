// The devserver's hundred-server activity: the scenario's section announces the state after the
// role's information, the info request answers with the asked type's record (every record for
// type 0), and each claim changes its record as scripted and answers with it; a section with a
// key it does not know keeps the devserver from starting.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/hund_red_activity_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Takes the type numbers from the shipped config, so requests use the same values as that file. A
// file that cannot be opened makes the parse throw.
nlohmann::json ShippedTypes() {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/server/config/Festival/HundredSerActConfig.json");
  return nlohmann::json::parse(in)["HundredSerActConfig"];
}

class DevserverHundred : public testing::Test {
 protected:
  // The scenario sets only the charge count and the GiftShopType record; the test's other expected
  // values rest on the devserver's defaults.
  DevserverHundred()
      : server_(test_paths::DevserverPath(), R"({"dev_accounts": true,
          "hundred": {"end_s": 600, "charge_count": 700, "records": {"GiftShopType": [1, 3]}}})"),
        types_(ShippedTypes()) {}
  void SetUp() override {
    // A fatal failure in here makes gtest skip the test body, so the body can rely on a received
    // state and info.
    ASSERT_TRUE(server_.ok()) << server_.startup_output();
    ASSERT_TRUE(peer_.Enter(server_.game_port(), "hundred_peer", "百服"));
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCHunRedActState>().empty(); }));
    // Every record follows the state at login.
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCHunRedActInfo>().empty(); }));
  }
  // The key must exist in the config: on a const json, operator[] cannot insert a missing one.
  int Type(const char* key) const { return types_[key].get<int>(); }
  // The info that answers the request.
  SCHunRedActInfo Ask(const CSHunRedActReq& req) {
    // Counted before sending, so an info that came earlier is not taken for the answer. This works
    // for one outstanding request at a time.
    const size_t before = peer_.Received<SCHunRedActInfo>().size();
    // EXPECT, since ASSERT cannot be used in a function that returns a value. After a timeout the
    // result is an older info, with the failure recorded.
    EXPECT_TRUE(peer_.Send(req));
    EXPECT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCHunRedActInfo>().size() > before; }));
    return peer_.Received<SCHunRedActInfo>().back();
  }
  // Declared before the peer, so the peer is destroyed first, while the server object still
  // exists.
  DevServerProcess server_;
  DevServerPeer peer_;
  nlohmann::json types_;
};

TEST_F(DevserverHundred, TheStateTheRecordsAndEachScriptedClaim) {
  const SCHunRedActState state = peer_.Received<SCHunRedActState>().front();
  EXPECT_EQ(state.state, 1);
  EXPECT_GT(state.endTime, 0);

  EXPECT_EQ(peer_.Received<SCHunRedActInfo>().front().actType, 0) << "pushed at login";
  // The login push has type 0 as well, so only a higher count shows that the request was answered.
  const size_t pushed = peer_.Received<SCHunRedActInfo>().size();
  ASSERT_TRUE(peer_.Send(CSReqHunRedActInfo{0}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCHunRedActInfo>().size() > pushed; }));
  const SCHunRedActInfo all = peer_.Received<SCHunRedActInfo>().back();
  EXPECT_EQ(all.actType, 0);
  EXPECT_EQ(all.charge_count, 700);
  ASSERT_TRUE(all.data_list.LoginGiftType && all.data_list.SurprisedGiftType && all.data_list.ConRechargeType &&
              all.data_list.ConsumeRankType && all.data_list.FashionShopType && all.data_list.GiftShopType);
  EXPECT_EQ(*all.data_list.GiftShopType, (std::vector<int32_t>{1, 3})) << "the section's record";
  EXPECT_EQ(all.data_list.SurprisedGiftType->today_charge_count, 250) << "the default's";
  ASSERT_EQ(all.data_list.ConsumeRankType->flat_list.size(), 3u);

  // The claims build on each other: each one changes the record that later answers show.
  const SCHunRedActInfo login = Ask({Type("LoginGiftType"), 0, 0});
  ASSERT_TRUE(login.data_list.LoginGiftType);
  EXPECT_EQ(login.data_list.LoginGiftType->canGet, 2);
  EXPECT_FALSE(login.data_list.SurprisedGiftType) << "only the asked type's record";
  EXPECT_EQ(Ask({Type("SurprisedGiftType"), 0, 0}).data_list.SurprisedGiftType->today_charge_count, 0);
  // Grade 1, day 1 was claimable; a day that was not stays as it was.
  auto days = *Ask({Type("ConRechargeType"), 1, 1}).data_list.ConRechargeType;
  // The request counts grades and days from 1, the record from 0.
  EXPECT_EQ(days[0][0], 2);
  days = *Ask({Type("ConRechargeType"), 2, 9}).data_list.ConRechargeType;
  EXPECT_EQ(days[1][0], 0);
  EXPECT_EQ(Ask({Type("ConsumeRankType"), 0, 0}).data_list.ConsumeRankType->canGet, 2);
  EXPECT_EQ(Ask({Type("FashionShopType"), 1, 0}).data_list.FashionShopType->fashionList,
            (std::vector<int32_t>{0, 2, 5}));
  // The first entry is already 0 here, so the repeated claim must leave the list unchanged.
  EXPECT_EQ(Ask({Type("FashionShopType"), 1, 0}).data_list.FashionShopType->fashionList,
            (std::vector<int32_t>{0, 2, 5})) << "never below 0";
  // From the section's {1, 3}, a claim of 2 raises the second entry to 4.
  EXPECT_EQ(*Ask({Type("GiftShopType"), 2, 0}).data_list.GiftShopType, (std::vector<int32_t>{1, 4}));
  const SCHunRedActInfo boss = Ask({Type("BossJiziType"), 3, 0});
  EXPECT_EQ(boss.actType, Type("BossJiziType"));
}

TEST(DevserverHundredSection, AKeyTheSectionDoesNotKnowKeepsTheDevserverFromStarting) {
  // The fixture starts with the same dev_accounts setting, which leaves the unknown key as the
  // reason for the refusal.
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts": true, "hundred": {"opened": 1}})");
  EXPECT_FALSE(server.ok());
}

}  // namespace
