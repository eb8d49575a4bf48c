// The funds and the heaven gift in the whole program against the devserver: after the role
// enters, the client asks for the funds and the HUD's fund icon shows; its tap opens the window
// on gear 1, whose free cell claims, whose buy pays the gear through the kit to the devserver's
// store (the paid answer alone changes nothing, the delivery unlocks day 1, whose claim goes
// out), and whose turn-back tab buys for gold after a confirmation. The heaven gift's first offer
// opens its window by itself and shows the tracker's side icon; the icon opens it again; its buy
// goes through the store, whose delivery brings the next offer; past that offer's expiry the icon
// hides and one refresh goes out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/handbook_invest/hand_book_invest_view.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/charge_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* FundIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::HandBookInvestView && i->IsVisible()) return i;
  return nullptr;
}

class InvestWorld : public WorldFixture {
 protected:
  static HandBookInvestData& Gears() { return *HandBookInvestCtrl::Instance->data; }
  static HandBookInvestView& Fund() { return *HandBookInvestCtrl::Instance->GetView(); }
  static HeavenGoodGiftView& Gift() { return *HeavenGoodGiftCtrl::Instance->GetView(); }
  static HeavenGoodGiftData& Offer() { return *HeavenGoodGiftCtrl::Instance->data; }
  static Node* W(XuiBaseView& w, const std::string& name) { return w.GetWidget(name); }
  static bool Still(XuiBaseView& w) {
    auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
    return still(w.GetRealRootNode()) && still(w.GetRootNode());
  }
  // The last request of that class the devserver received, its fields.
  nlohmann::json LastFields(const char* msg) {
    const nlohmann::json got = Received(msg);
    return got.empty() ? nlohmann::json() : got.back()["fields"];
  }
};

TEST_F(InvestWorld, AGearIsClaimedAndBoughtFromTheHudIconAndTheTurnBackFundForGold) {
  // Gold enough for the turn-back fund.
  const std::string scenario =
      R"({"role_attrs": {"attrs": {")" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + R"(": 5000}}})";
  ASSERT_TRUE(EnterWorld({.account = "invest1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(Sync());
  ASSERT_FALSE(Received("CSGetJijinData").empty());
  EXPECT_EQ(LastFields("CSGetJijinData")["buyType"], 0);

  ASSERT_TRUE(RunUntil([] { return FundIcon() && ShownOnStage(FundIcon()->GetTextureNode()); }));
  Tap(FundIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Fund().IsOpen() && Fund().GetFreeCell() && Still(Fund()); }));
  EXPECT_EQ(Fund().GetShowIndex(), TabIndex::hand_book_invest1);
  EXPECT_TRUE(Fund().IsTabVisible(TabIndex::turn_back_invest));

  // The free cell claims today's reward of gear 1; the answer stamps it.
  Tap(Fund().GetFreeCell()->GetView());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSHandBookInvestReq").empty(); }));
  nlohmann::json claim = LastFields("CSHandBookInvestReq");
  EXPECT_EQ(claim["nType"], 1);
  EXPECT_EQ(claim["nIndex"], 1);
  EXPECT_EQ(claim["nGear"], 1);
  ASSERT_TRUE(RunUntil([] { return Gears().GetFreeRewardState(1) && ShownOnStage(W(Fund(), "img_free_item_1")); }));

  // The buy pays gear 1's price; the store holds the delivery, so the answer alone is seen.
  ChannelKit& kit = ChannelKit::Get();
  const size_t pays = kit.CallCount("call_agent_pay");
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  Tap(W(Fund(), "btn_buy_touzi"));
  ASSERT_TRUE(RunUntil([&] { return kit.CallCount("call_agent_pay") == pays + 1; }));
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  EXPECT_EQ(info["product"], static_cast<int>(ChargeRmbId::HandBookInvest));
  EXPECT_EQ(info["amount"], 9800);
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_EQ(Gears().GetGear(1)->buyFlag, 0) << "the kit's answer is no delivery";

  // The delivery unlocks the gear's days; the claim of day 1 goes out.
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Gears().GetGear(1) && Gears().GetGear(1)->buyFlag > 0; }));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(W(Fund(), "btn_get_touzi")) && W(Fund(), "btn_buy_touzi")->isGray(); }));
  Tap(W(Fund(), "btn_get_touzi"));
  ASSERT_TRUE(RunUntil([&] { return LastFields("CSHandBookInvestReq")["nType"] == 2; }));
  claim = LastFields("CSHandBookInvestReq");
  EXPECT_EQ(claim["nIndex"], 1);
  EXPECT_EQ(claim["nGear"], 1);
  ASSERT_TRUE(RunUntil([] { return Gears().IsPaidClaimed(1, 1); }));

  // The turn-back tab: its purchase asks first, then goes out.
  ASSERT_GE(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD), 1000);
  Tap(Fund().GetTabToggle(TabIndex::turn_back_invest));
  ASSERT_TRUE(RunUntil([] { return Fund().GetShowIndex() == TabIndex::turn_back_invest && Fund().GetDayList() &&
                                   ShownOnStage(W(Fund(), "btn_buy_jj")); }));
  Tap(W(Fund(), "btn_buy_jj"));
  ASSERT_TRUE(RunUntil([] { return Fund().GetBuyAlert() && Fund().GetBuyAlert()->IsOpen() &&
                                   ShownOnStage(Fund().GetBuyAlert()->GetWidget("btn_alert_ok")) && Still(*Fund().GetBuyAlert()); }));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSBuyJijinType").empty()) << "nothing before the confirmation";
  Tap(Fund().GetBuyAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSBuyJijinType").empty(); }));
  ASSERT_TRUE(RunUntil([] { return !ShownOnStage(W(Fund(), "btn_buy_jj")); }));
}

TEST_F(InvestWorld, TheHeavenGiftOpensItselfIsBoughtThroughTheStoreAndRefreshesAtItsEnd) {
  ASSERT_TRUE(EnterWorld({.account = "heaven1",
                          .scenario = R"({"heaven_gift": [{"family": 1, "offer": 2, "seconds": 600},
                                                          {"family": 2, "offer": 1, "seconds": 300},
                                                          {"family": 3, "offer": 1, "seconds": 300}]})"}))
      << failure();
  // The first offer opens the window by itself.
  ASSERT_TRUE(RunUntil([] { return Gift().IsOpen() && Gift().GetGrid() && Still(Gift()); }));
  EXPECT_EQ(Offer().GetGiftSub(), 1);
  EXPECT_EQ(Gift().GetBuyPrice()->GetText(), "32");
  Gift().Close();
  ASSERT_TRUE(RunUntil([] { return !Gift().IsOpen(); }));
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());

  // The tracker's side icon with its countdown opens it again.
  MainuiTask* task = MainuiTask::Instance;
  ASSERT_TRUE(task);
  ASSERT_TRUE(RunUntil([&] { return task->GetGiftIcon() && ShownOnStage(task->GetGiftIcon()->GetTextureNode()); }));
  Tap(task->GetGiftIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Gift().IsOpen() && Gift().GetGrid() && Still(Gift()); }));

  // The buy goes through the kit and the store, whose delivery brings the next offer in.
  ChannelKit& kit = ChannelKit::Get();
  const size_t pays = kit.CallCount("call_agent_pay");
  Tap(W(Gift(), "img9_buy"));
  ASSERT_TRUE(RunUntil([&] { return kit.CallCount("call_agent_pay") == pays + 1; }));
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  EXPECT_EQ(info["product"], static_cast<int>(ChargeRmbId::HeavenGoodGift));
  EXPECT_EQ(info["amount"], 3280);
  ASSERT_TRUE(RunUntil([] { return Offer().GetGiftSub() == 2; }));
  ASSERT_TRUE(RunUntil([] { return Gift().IsOpen() && Gift().GetBuyPrice()->GetText() == "68"; }));

  // Past that offer's expiry the icon hides and one refresh names it.
  Gift().Close();
  ASSERT_TRUE(RunUntil([] { return !Gift().IsOpen(); }));
  const size_t refreshes = Received("CSRefreshHeavenGoodGift").size();
  // The servers' clock moves past the offer's 300 seconds.
  const double before = TimeCtrl::GetServerTime();
  const int64_t real_now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const int64_t offset = static_cast<int64_t>(before) + 400 - real_now;
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(offset)).rfind("ok", 0), 0u);
  ASSERT_TRUE(Await([&] { return TimeCtrl::GetServerTime() >= before + 390; }));
  ASSERT_TRUE(RunUntil([&] { return Received("CSRefreshHeavenGoodGift").size() == refreshes + 1; }));
  const nlohmann::json refresh = Received("CSRefreshHeavenGoodGift").back()["fields"];
  EXPECT_EQ(refresh["giftSub"], 2);
  EXPECT_EQ(refresh["giftGear"], 1);
  ASSERT_TRUE(RunUntil([] { return Offer().GetGiftSub() == 3; }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSRefreshHeavenGoodGift").size(), refreshes + 1);
}

}  // namespace
