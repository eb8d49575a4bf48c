// The open-server carnival's extras over a small carnival table: the gift gears from their bits,
// the first-kill rows in display order with their dot, what is left before any message, a
// message of the wrong shape refused with the state kept, the carnival's open rule, its tab
// predicates, and the controller's request, dot and flush.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/login_reward/login_reward_ctrl.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/net/msg_codec.h"
#include "support/sent_fields.h"
#include "ot_host.h"

namespace {

using Gift = CommonOTActivityData::CelGiftType;

// Gift 1 of three gears (prices 10, 20, 30, one award each, ids 101 to 103), gift 2 of two;
// five bosses (monster 10 is the shipped 半兽人, 999999 has no config), the second with its
// wild-boss entry.
constexpr const char* kCarnival = R"({
  "GiftList": [[{"needZs": 10, "awards": [{"type": 0, "id": 101, "count": 1}]},
                {"needZs": 20, "awards": [{"type": 0, "id": 102, "count": 1}]},
                {"needZs": 30, "awards": [{"type": 0, "id": 103, "count": 1}]}],
               [{"needZs": 5, "awards": []}, {"needZs": 6, "awards": []}]],
  "BossFirstKill": [{"index": 1, "bossId": 10, "awards": []}, {"index": 2, "bossId": 999999, "awards": [], "tabIndex": 2},
                    {"index": 3, "bossId": 10, "awards": []}, {"index": 4, "bossId": 10, "awards": []},
                    {"index": 5, "bossId": 10, "awards": []}]})";

template <class List>
SCOSCelGiftHandle Msg(int32_t op, const List& info) {
  SCOSCelGiftHandle m;
  m.opType = op;
  netcodec::EncodeBody(info, m.nInfo.bytes);
  return m;
}
SCOSCelGiftHandle Kills(const std::vector<std::pair<int32_t, int32_t>>& kill_award) {
  OtCelFirstKills flags;
  for (const auto& [kill, award] : kill_award) flags.push_back({kill, award});
  return Msg(Gift::BossFirstKillInfo, flags);
}

class OtCelGift : public OtHost {
 protected:
  void SetUp() override {
    table_override[kView32] = ShippedTableWith("OSCelActivityConfig", kCarnival);
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  }
  std::vector<int32_t> Order() {
    std::vector<int32_t> out;
    for (const auto& r : data().GetCelGiftData(Gift::BossFirstKillInfo)->kills) out.push_back(r.bossIndex);
    return out;
  }
};

TEST_F(OtCelGift, AGiftsGearsFromItsBitsWithTheCurrentGearsPriceAndAwards) {
  struct Case {
    int64_t bits;
    std::vector<int32_t> gears;
    std::pair<int, int> current_highest;
    bool all_bought;
    int64_t price;
    int32_t award;
  } cases[] = {{5, {1, 0, 1}, {2, 1}, false, 20, 102},
               {7, {1, 1, 1}, {3, 3}, true, 30, 103},
               {2, {0, 1, 0}, {1, 0}, false, 10, 101},
               {15, {1, 1, 1}, {3, 3}, true, 30, 103} /* the fourth bit means nothing */};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    In(Msg(Gift::BuyCelGift, OtCelGiftGears{c.bits, 3}));
    const auto* state = data().GetCelGiftData(Gift::BuyCelGift);
    ASSERT_TRUE(state);
    ASSERT_EQ(state->gears.size(), 2u);
    EXPECT_EQ(state->gears[0], c.gears);
    EXPECT_EQ(state->gears[1], (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(data().GetSpActnGear(1), c.current_highest);
    EXPECT_EQ(data().IsSpActAllBuy(1), c.all_bought);
    EXPECT_EQ(data().GetZSNum(1), c.price);
    ASSERT_EQ(data().GetSpActAwards(1).size(), 1u);
    EXPECT_EQ(data().GetSpActAwards(1)[0].id, c.award);
  }
  EXPECT_EQ(data().GetGerNumByIndex(1), 3);
  EXPECT_EQ(data().GetGerNumByIndex(std::nullopt), 0);
  // A gift without a row, or beyond the message: no gears, nothing to pay, counted all bought.
  In(Msg(Gift::BuyCelGift, OtCelGiftGears{1, 3, 7}));
  EXPECT_EQ(data().GetCelGiftData(Gift::BuyCelGift)->gears[2], std::vector<int32_t>{});
  EXPECT_EQ(data().GetZSNum(3), 0);
  EXPECT_TRUE(data().GetSpActAwards(3).empty());
  EXPECT_TRUE(data().IsSpActAllBuy(4));
  EXPECT_FALSE(data().IsSpActAllBuy(std::nullopt));
  EXPECT_FALSE(data().IsCelGiftAllClear(Gift::BuyCelGift)) << "gift 1 has gears left";
}

TEST_F(OtCelGift, FirstKillsComeClaimableFirstThenNotKilledThenTakenWithTheirDot) {
  // Statuses by index {1: 1, 2: 2, 3: 3, 4: 2, 5: 1}.
  In(Kills({{0, 0}, {1, 0}, {1, 1}, {1, 0}, {0, 0}}));
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 2, 5, 1, 3}));
  const auto& rows = data().GetCelGiftData(Gift::BossFirstKillInfo)->kills;
  EXPECT_EQ(rows[0].bossName, "半兽人");
  EXPECT_EQ(rows[1].bossName, "") << "a boss without monster config";
  EXPECT_EQ(rows[1].tabIndex, 2);
  EXPECT_EQ(rows[0].tabIndex, 5) << "without its own entry";
  EXPECT_EQ(data().GetCelGiftRedNum(Gift::BossFirstKillInfo), 1);
  EXPECT_EQ(reminds().GetRemind(RemindName::BossFirstKill), 1);
  EXPECT_EQ(data().GetCelGiftRedNum(Gift::BuyCelGift), 0);
  // Nothing claimable: no dot; a boss the message does not carry has not been killed.
  In(Kills({{1, 1}, {0, 0}}));
  EXPECT_EQ(Order(), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(data().GetCelGiftData(Gift::BossFirstKillInfo)->kills.back().awardStatus, 3);
  EXPECT_EQ(reminds().GetRemind(RemindName::BossFirstKill), 0);
  EXPECT_FALSE(data().IsCelGiftAllClear(Gift::BossFirstKillInfo));
  In(Kills({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));
  EXPECT_TRUE(data().IsCelGiftAllClear(Gift::BossFirstKillInfo));
}

TEST_F(OtCelGift, BeforeAnyMessageEverythingIsClearAndAWrongShapeIsRefusedWithTheStateKept) {
  EXPECT_EQ(data().GetCelGiftData(Gift::BuyCelGift), nullptr);
  EXPECT_TRUE(data().IsSpActAllBuy(1));
  EXPECT_TRUE(data().IsCelGiftAllClear(Gift::BuyCelGift));
  EXPECT_TRUE(data().IsCelGiftAllClear(Gift::BossFirstKillInfo));
  EXPECT_EQ(data().GetCelGiftRedNum(Gift::BossFirstKillInfo), 0);

  In(Kills({{1, 0}}));
  In(Msg(Gift::BuyCelGift, OtCelGiftGears{1}));
  ClearLog();
  // Op 2 with op 1's shape, op 1 with op 2's, an unknown op: each one line, nothing changed.
  In(Msg(Gift::BossFirstKillInfo, OtCelGiftGears{1, 1}));
  In(Msg(Gift::BuyCelGift, OtCelFirstKills{{1, 1}}));
  In(Msg(3, OtCelGiftGears{1}));
  EXPECT_TRUE(LogHas("SCOSCelGiftHandle op 2 refused"));
  EXPECT_TRUE(LogHas("SCOSCelGiftHandle op 1 refused"));
  EXPECT_TRUE(LogHas("SCOSCelGiftHandle refused: unknown op 3"));
  EXPECT_EQ(Order().front(), 1);
  EXPECT_EQ(data().GetCelGiftData(Gift::BossFirstKillInfo)->kills.front().awardStatus, 2);
  EXPECT_EQ(data().GetCelGiftData(Gift::BuyCelGift)->gears[0], (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(reminds().GetRemind(RemindName::BossFirstKill), 1);
}

// The carnival stays open, whatever the server says, while a login-day reward, a gift gear or a
// first-kill reward is left; the tabs of the extras show while theirs are left.
TEST_F(OtCelGift, TheCarnivalsOpenRuleAndItsTabsFollowWhatIsLeft) {
  LoginRewardCtrl login;
  auto taken_all = [&](bool all) {
    login.data->login_day_count = 3;
    login.data->day_flags = all ? std::vector<int>{1, 1, 1} : std::vector<int>{1, 0, 1};
    login.data->RecountReceiveAll();
  };
  auto tab = [](const char* name) { return FindOtOpenFunc(name)(); };
  EXPECT_TRUE(data().IsOpen(kView32)) << "the login-reward model has not counted: it may have rewards left";
  EXPECT_TRUE(tab("LoginRewardLeft"));
  taken_all(true);
  EXPECT_FALSE(data().IsOpen(kView32)) << "flag off, everything taken";
  EXPECT_FALSE(tab("LoginRewardLeft"));
  In(Kills({{1, 0}}));
  EXPECT_TRUE(data().IsOpen(kView32)) << "one first-kill reward to take";
  EXPECT_TRUE(tab("FirstKillLeft"));
  In(Kills({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));
  EXPECT_FALSE(data().IsOpen(kView32));
  EXPECT_FALSE(tab("FirstKillLeft"));
  In(Msg(Gift::BuyCelGift, OtCelGiftGears{3, 3}));
  EXPECT_TRUE(data().IsOpen(kView32)) << "gift 1's third gear";
  EXPECT_TRUE(tab("CelGiftLeft1"));
  EXPECT_FALSE(tab("CelGiftLeft2"));
  EXPECT_FALSE(tab("CelGiftLeft3")) << "a gift without flags counts as all bought";
  In(Msg(Gift::BuyCelGift, OtCelGiftGears{7, 3}));
  EXPECT_FALSE(data().IsOpen(kView32));
  taken_all(false);
  EXPECT_TRUE(data().IsOpen(kView32)) << "a login-day reward left";
  EXPECT_TRUE(CommonOTActivityData::IsSpActView(kView32));
  EXPECT_FALSE(CommonOTActivityData::IsSpActView(kView31));
  EXPECT_TRUE(CommonOTActivityData::IsSpActBoss(129));
  EXPECT_FALSE(CommonOTActivityData::IsSpActBoss(128));
}

TEST_F(OtCelGift, TheRequestsFieldsAndAMessageFlushesTheCarnivalWindow) {
  ctrl().OSCelGiftHandleReq(Gift::BuyCelGift, 2);
  EXPECT_EQ(SentLastFields<CSReqOSCelGiftHandle>(sink()), (nlohmann::json{{"opType", 1}, {"nIndex", 2}}));
  ctrl().OSCelGiftHandleReq();
  EXPECT_EQ(SentLastFields<CSReqOSCelGiftHandle>(sink()), (nlohmann::json{{"opType", 2}, {"nIndex", 0}}));
  OtFlushWindow& window = Window(kView32);
  window.keys.clear();
  In(Kills({{1, 0}}));
  RunFrames(1);
  EXPECT_EQ(window.keys, std::vector<std::string>{"all"});
  EXPECT_EQ(ctrl().GetSpActRemindNum(RemindName::BossFirstKill), 1);
  EXPECT_EQ(ctrl().GetSpActRemindNum("CommonNewActivityView32_2_1"), std::nullopt);
  const auto& members = reminds().GetRemindGroupMembers(ViewName::CommonNewActivityView32);
  EXPECT_NE(std::find(members.begin(), members.end(), RemindName::BossFirstKill), members.end());
}

}  // namespace
