// The investment plan page on view 29's host window, headless, over the shipped plan (gear 1:
// five days at 30, gear 2: seven days at 68): the selected day and its awards, the day strip,
// the free award, the claims, the buy button under the age rule; and the one real-money road
// behind it — one payment at a time, a paid answer that changes nothing, the delivery wait and
// the answer timeout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/common_ot_activity/ot_tou_zi_view.h"
#include "game/login/sdk_manager.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "platform/sdk/channel_kit.h"
#include "platform/sdk/platform_binder.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/status.h"
#include "support/sent_fields.h"
#include "protocol/ot_entries.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kInvestAct = 8;  // CelInvestType
constexpr int kInvestTab = 8;

std::string TextOf(const RichText* r) {
  std::string out;
  if (r)
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

class OtTouZi : public OtPageFixture {
 protected:
  void SetUp() override {
    ChannelKit::Reset();
    RegisterRewardListKinds(kinds());
    RegisterStageAndRankKinds(kinds());
    RegisterShopKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    sdk_ = std::make_unique<SdkManager>();
  }
  void TearDown() override {
    sdk_.reset();
    ChannelKit::Reset();
  }
  void Store(OtInvestEntry e) {
    if (!e.nGear) e.nGear = 1;
    data().SetActivityInfo(kView29, kInvestAct, KindValuePtr::Make<OtInvestEntry>(std::move(e)));
    RunFrames(3);
  }
  OTTouZiView* Open() {
    CommonOTActivityView* v = OpenView(kView29, kInvestTab);
    return v ? dynamic_cast<OTTouZiView*>(v->GetShownPage()) : nullptr;
  }
  static Node* W(OTTouZiView* p, const char* name) { return p->node_t_list[name].get(); }
  bool Click(OTTouZiView* p, const char* name) {
    const bool ok = XUI::SimulateClick(W(p, name));
    RunFrames(1);
    return ok;
  }
  size_t Pays() const { return ChannelKit::Get().CallCount("call_agent_pay"); }
  // The kit answers on its poll (a frame's HTTP stage).
  void PollKit() {
    PlatformBinder::Poll();
    RunFrames(1);
  }
  std::unique_ptr<SdkManager> sdk_;
};

TEST_F(OtTouZi, AFiveDayPlanItsDaysAndTodaysSelection) {
  OTTouZiView* page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetDayRow()->GetCount(), 0) << "nothing before the first record";
  Store({.rewardList = 0b10, .buyFlag = 0, .freeList = 0, .configIndex = 2});
  EXPECT_EQ(page->GetSelectIndex(), 2) << "today at the first record";
  EXPECT_EQ(page->GetDayRow()->GetCount(), 5);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(page->GetShowCell(i)->GetCellItem().item_id > 0, i <= 5) << "show cell " << i;
  EXPECT_EQ(TextOf(dynamic_cast<RichText*>(W(page, "rich_tip"))), "第2天投资奖励");
  EXPECT_EQ(TextOf(dynamic_cast<RichText*>(W(page, "rich_price"))), "30元开启投资");
  EXPECT_TRUE(W(page, "btn_receive")->isGray()) << "day 2 is taken";

  // The arrows stay within the plan.
  page->OnSelectDayCell(nullptr, 5);
  ASSERT_TRUE(Click(page, "btn_right"));
  EXPECT_EQ(page->GetSelectIndex(), 5);
  page->OnSelectDayCell(nullptr, 1);
  ASSERT_TRUE(Click(page, "btn_left"));
  EXPECT_EQ(page->GetSelectIndex(), 1);
  ASSERT_TRUE(Click(page, "btn_right"));
  EXPECT_EQ(page->GetSelectIndex(), 2);

  // Today beyond the plan is its last day; 0 or below is day 1 (each at the tab's show).
  struct Case {
    int32_t today;
    int selected;
  } cases[] = {{9, 5}, {0, 1}, {-3, 1}, {4, 4}};
  for (const Case& c : cases) {
    Store({.configIndex = c.today});
    page->selectCallBack();
    EXPECT_EQ(page->GetSelectIndex(), c.selected) << c.today;
  }
  // A gear the plan does not have: nothing drawn, said once.
  Store({.configIndex = 1, .nGear = 3});
  Store({.configIndex = 2, .nGear = 3});
  EXPECT_EQ(LogCount("no plan for gear 3"), 1u);
}

TEST_F(OtTouZi, TheSelectedDayDrivesTheAwardsAndTheClaimTodayTheFreeAward) {
  OTTouZiView* page = Open();
  ASSERT_TRUE(page);
  Store({.configIndex = 5});
  page->OnSelectDayCell(nullptr, 3);
  const OtInvestGear& gear = page->Config<OtInvestConfig>()->front();
  const OtInvestDay& day3 = gear.list[2];
  ASSERT_EQ(page->GetAwardRow()->GetCount(), static_cast<int>(day3.actAwards.size()));
  EXPECT_EQ(TextOf(dynamic_cast<RichText*>(W(page, "rich_tip"))), "第3天投资奖励");
  EXPECT_EQ(page->GetFreeCell()->GetCellItem().item_id, day3.freeAwards.front().id) << "the selected day's free award";
  EXPECT_TRUE(XUI::HasButtonEffect(page->GetFreeCell()->GetView()));
  ASSERT_TRUE(Click(page, "btn_receive"));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView29>(sink()), (nlohmann::json{{"act_type", 8}, {"param1", 2}, {"param2", 3}}));
  page->GetFreeCell()->SetIsShowTips(false);
  ASSERT_TRUE(XUI::SimulateClick(page->GetFreeCell()->GetView()));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView29>(sink()), (nlohmann::json{{"act_type", 8}, {"param1", 1}, {"param2", 5}}))
      << "the free award claims today's";

  // A flush after a claim keeps the day; the free award once taken is greyed and deaf.
  Store({.rewardList = 0b100, .freeList = 1, .configIndex = 5});
  EXPECT_EQ(page->GetSelectIndex(), 3);
  EXPECT_TRUE(W(page, "btn_receive")->isGray());
  EXPECT_TRUE(W(page, "img_free_item")->isVisible());
  EXPECT_TRUE(W(page, "img_bg")->isGray());
  EXPECT_FALSE(XUI::HasButtonEffect(page->GetFreeCell()->GetView()));
  const size_t sent = sink().sent().size();
  XUI::SimulateClick(page->GetFreeCell()->GetView());
  EXPECT_EQ(sink().sent().size(), sent);
}

TEST_F(OtTouZi, TheBuyButtonUnderTheAgeRule) {
  struct Case {
    const char* name;
    bool addiction;
    std::optional<int> server_flag, age;
    bool pays;
  } cases[] = {
      {"rule on, 18", true, 1, 18, true},
      {"rule on, 17", true, 1, 17, false},
      {"rule on, no age", true, 1, std::nullopt, false},
      {"addiction off", false, 1, 10, true},
      {"server flag off", true, 0, 10, true},
  };
  OTTouZiView* page = Open();
  ASSERT_TRUE(page);
  Store({.buyFlag = 0, .configIndex = 1});
  for (const Case& c : cases) {
    ResetRealMoneyPurchases();
    ChannelKit::Get().ClearCalls();
    sdk_->use_addiction = c.addiction;
    sdk_->server_user_age_flag = c.server_flag;
    sdk_->user_age = c.age;
    ASSERT_TRUE(Click(page, "btn_buy")) << c.name;
    ASSERT_EQ(Pays(), c.pays ? 1u : 0u) << c.name;
    if (!c.pays) continue;
    const nlohmann::json info = nlohmann::json::parse(ChannelKit::Get().calls().back().arg1.value_or(""));
    EXPECT_EQ(info["amount"], 3000) << c.name << ": 30 x 100";
    EXPECT_EQ(info["product"], static_cast<int>(ChargeRmbId::FestivalsGift));
    for (const char* secret : {"token", "key", "sign"}) EXPECT_FALSE(info.contains(secret)) << secret;
  }
  // Bought: no press pays.
  ResetRealMoneyPurchases();
  ChannelKit::Get().ClearCalls();
  Store({.buyFlag = 1, .configIndex = 1});
  EXPECT_FALSE(Click(page, "btn_buy"));
  EXPECT_EQ(Pays(), 0u);
}

// The guard: one payment at a time, whatever the kit answers.
TEST_F(OtTouZi, OnePaymentAtATimeAndAPaidAnswerChangesNothing) {
  OTTouZiView* page = Open();
  ASSERT_TRUE(page);
  Store({.buyFlag = 0, .configIndex = 1});
  ChannelKit& kit = ChannelKit::Get();

  // Two presses before any answer: one payment.
  kit.SetPayAnswer(1);
  ASSERT_TRUE(Click(page, "btn_buy"));
  ASSERT_TRUE(Click(page, "btn_buy"));
  EXPECT_EQ(Pays(), 1u);
  EXPECT_TRUE(LogHas("is not settled yet: no second payment"));
  // Paid: the record and the button as before; still no second payment.
  const auto before = data().GetActivityInfoByActType(kView29, kInvestAct);
  PollKit();
  EXPECT_EQ(data().GetActivityInfoByActType(kView29, kInvestAct), before) << "a paid answer changes no model";
  EXPECT_TRUE(dynamic_cast<Button*>(W(page, "btn_buy"))->isEnabled());
  ASSERT_TRUE(Click(page, "btn_buy"));
  EXPECT_EQ(Pays(), 1u);
  // 30 s without the delivery: the next press pays again.
  Step(31);
  kit.SetPayAnswer(2);
  ASSERT_TRUE(Click(page, "btn_buy"));
  EXPECT_EQ(Pays(), 2u);
  // Cancelled: pays again at once.
  PollKit();
  kit.SetPayAnswer(1);
  ASSERT_TRUE(Click(page, "btn_buy"));
  EXPECT_EQ(Pays(), 3u);
  // Paid, then the plan's record arrives: settled; its buyFlag locks the button.
  PollKit();
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::FestivalsGift));
  Store({.buyFlag = 1, .configIndex = 1});
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::FestivalsGift));
  EXPECT_FALSE(dynamic_cast<Button*>(W(page, "btn_buy"))->isEnabled());
}

TEST_F(OtTouZi, AKitThatNeverAnswersIsLetGoAfterItsTimeoutAndAStrayAnswerIsIgnored) {
  ChannelKit& kit = ChannelKit::Get();
  kit.SetPayAnswer(std::nullopt);
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Paid);
  PollKit();
  Step(60);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Pending);
  Step(61);
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Paid) << "released after 120 s";
  EXPECT_TRUE(LogHas("the kit did not answer in time"));

  // An answer in no readable form counts as failed: the purchase is released.
  ResetRealMoneyPurchases();
  ChannelKit::Reset();
  ChannelKit::Get().SetCallResult("call_agent_pay", "not json");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Paid);
  PollKit();
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::FestivalsGift));

  // An answer naming another order: ignored, the purchase stays pending.
  ResetRealMoneyPurchases();
  ChannelKit::Reset();
  ChannelKit::Get().SetCallResult("call_agent_pay", R"({"code": 1, "order": "0_999"})");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Paid);
  PollKit();
  EXPECT_TRUE(LogHas("an answer for order 0_999 that is not pending, ignored"));
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, 30), PurchaseRequestResult::Pending);
}

TEST_F(OtTouZi, AmountsOutOfRangeAreRefused) {
  struct Case {
    int64_t price;
    PurchaseRequestResult result;
  } cases[] = {{0, PurchaseRequestResult::BadAmount},
               {-5, PurchaseRequestResult::BadAmount},
               {1'000'001, PurchaseRequestResult::BadAmount},
               {INT64_MAX / 10, PurchaseRequestResult::BadAmount},
               {1'000'000, PurchaseRequestResult::Paid}};
  for (const Case& c : cases) {
    ResetRealMoneyPurchases();
    EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::OtFundPage, c.price), c.result) << c.price;
  }
  EXPECT_EQ(Pays(), 1u);
}

// Without a store the kit answers a payment 0 (failed), never 1.
TEST_F(OtTouZi, TheKitWithoutAStoreAnswersFailed) {
  std::vector<std::string> answers;
  sdk_->Pay(3000, std::nullopt, ChargeRmbId::FestivalsGift, [&](const std::string& a) { answers.push_back(a); });
  EXPECT_TRUE(answers.empty()) << "answered on the poll";
  PlatformBinder::Poll();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(answers[0])["code"], 0);
  EXPECT_TRUE(LogHas("no store is set (channel_kit_store)"));
}

}  // namespace
