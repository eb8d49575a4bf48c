// The operation pages in the whole program against the devserver, reached like a player: view
// 32's cumulative recharge opened from its HUD icon lists its targets claimable first, a claim
// moves the row below the others with its mark, a row below target asks for the recharge tab;
// view 29's consumption tab claims the target it reached and leaves the one below it dead; view
// 35's single recharge claims its earned tier and sends an unearned one to the recharge tab;
// view 29's investment tab claims its free award and a day's award, and buys its plan through
// the channel kit at the
// devserver's store — a paid answer changes nothing, a second tap starts no second payment, the
// delivered record locks the button, the same order posted again is refused, and under the age
// rule a 17-year-old's tap sends nothing; view 31's daily recharge claims its met target and
// shows its claimed look; view 33's continuous recharge lights the tab of its claimable amount;
// view 32's ranking tab asks for its ranking at each show and lists the devserver's players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_continue_charge_view.h"
#include "game/common_ot_activity/ot_daily_charge_view.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/common_ot_activity/ot_total_rank_view.h"
#include "game/common_ot_activity/ot_single_recharge_view.h"
#include "game/common_ot_activity/ot_total_consume_view.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "game/common_ot_activity/ot_tou_zi_view.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

CommonOTActivityView* HostWindow(const char* view_name) {
  return dynamic_cast<CommonOTActivityView*>(ViewManager::Instance->GetView(view_name));
}

Node* W(BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

class OtPagesWorld : public WorldFixture {
 protected:
  CommonOTActivityData& Data() { return *CommonOTActivityCtrl::Instance->data; }
  CommonOTActivityView* OpenFromIcon(const char* view_name) {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return IconOf(view_name) != nullptr; })) return nullptr;
    Tap(IconOf(view_name)->GetView()->TextureLayout());
    CommonOTActivityView* v = HostWindow(view_name);
    // Open, its tabs laid out and its entrance over: a tap while the window still slides in
    // lands where its button will not be.
    auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
    return v && RunUntil([&] {
             return v->IsOpen() && v->GetTabbar() && v->GetShowIndex() > 0 && still(v->GetRealRootNode()) &&
                    still(v->GetRootNode());
           })
               ? v
               : nullptr;
  }
  // A new role of `account` in the world with view 29's investment plan shown, its five days drawn.
  OTTouZiView* OpenPlan(const char* account) {
    // The quick-wear popup of the helmet a new role is handed lies over the plan's buy button.
    if (!EnterWorld({.account = account}) || !PassWelcome() || !PassBetterHelmet()) {
      ADD_FAILURE() << failure();
      return nullptr;
    }
    CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
    OTTouZiView* page = v29 ? ShowTab<OTTouZiView>(v29, 8) : nullptr;
    // The plan's record is in (its buttons act on it) and its days are drawn.
    return page && RunUntil([&] {
             const OtActivityInfoPtr r = Data().GetActivityInfoByActType(ViewName::CommonNewActivityView29, 8);
             return r && r->Fields<OtInvestRecord>() && page->GetDayRow()->GetCount() == 5;
           })
               ? page
               : nullptr;
  }
  // Chooses the tab as its toggle's tap does (the rail scrolls: a lower tab's toggle may lie
  // below the screen's edge) and waits for its page.
  template <class Page>
  Page* ShowTab(CommonOTActivityView* v, int tab) {
    v->GetTabbar()->SelectIndex(tab);
    if (!RunUntil([&] { return v->GetShowIndex() == tab && dynamic_cast<Page*>(v->GetShownPage()); })) return nullptr;
    return dynamic_cast<Page*>(v->GetShownPage());
  }
  static std::vector<int32_t> Order(ListView* list) {
    std::vector<int32_t> out;
    for (const ViewValue& v : list->GetDataList())
      if (const auto* r = v.AsObject<OtTargetRow>()) out.push_back(r->cfg->index);
      else if (const auto* c = v.AsObject<OtConsumeRow>()) out.push_back(c->row.cfg->index);
    return out;
  }
  // The fields of the last request of that name once its param1 is `param1`.
  bool SentWith(const char* msg, int param1) {
    return RunUntil([&] {
      const nlohmann::json got = Received(msg);
      return !got.empty() && got.back()["fields"]["param1"] == param1;
    });
  }
};

TEST_F(OtPagesWorld, CumulativeRechargeClaimedFromTheHudIcon) {
  ASSERT_TRUE(EnterWorld({.account = "ot_targets"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  CommonOTActivityView* v32 = OpenFromIcon(ViewName::CommonNewActivityView32);
  ASSERT_TRUE(v32);
  ASSERT_EQ(v32->GetShowIndex(), 1) << "the cumulative recharge, with its red dot";
  auto* page = dynamic_cast<TotalRechargeView*>(v32->GetShownPage());
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetList()->GetCount() == 3 && page->GetList()->GetItemAt(3); }));
  EXPECT_EQ(Order(page->GetList()), (std::vector<int32_t>{2, 3, 1})) << "claimable, below target, claimed";

  Tap(W(page->GetList()->GetItemAt(1), "btn_lingqu"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSReqCommonNewActivityView32").empty() &&
                                    Received("CSReqCommonNewActivityView32").back()["fields"]["param1"] == 2; }));
  EXPECT_EQ(Received("CSReqCommonNewActivityView32").back()["fields"],
            (nlohmann::json{{"act_type", 1}, {"param1", 2}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([&] { return Order(page->GetList()) == std::vector<int32_t>{3, 1, 2}; }));
  ASSERT_TRUE(RunUntil([&] { return page->GetList()->GetItemAt(3) && W(page->GetList()->GetItemAt(3), "img_already_draw")->isVisible(); }));

  // The row below target asks for the recharge tab, which is not in this client yet.
  Tap(W(page->GetList()->GetItemAt(1), "btn_lingqu"));
  ASSERT_TRUE(RunUntil([&] { return LogHas("ViewManager:Open view not registered: Vip"); }));
}

TEST_F(OtPagesWorld, ConsumptionAndSingleRechargeClaimedFromTheirTabs) {
  ASSERT_TRUE(EnterWorld({.account = "ot_spender"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();

  // View 29's cumulative consumption: 3000 spent against 600 (taken), 3000 and 9800.
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* consume = ShowTab<TotalConsumeView>(v29, 5);
  ASSERT_TRUE(consume);
  ListView* rows = consume->GetList();
  ASSERT_TRUE(RunUntil([&] { return rows->GetCount() == 3 && rows->GetItemAt(3); }));
  EXPECT_EQ(Order(rows), (std::vector<int32_t>{2, 3, 1}));
  auto* reached = dynamic_cast<Button*>(W(rows->GetItemAt(1), "btn_lingqu"));
  auto* below = dynamic_cast<Button*>(W(rows->GetItemAt(2), "btn_lingqu"));
  ASSERT_TRUE(reached && below);
  EXPECT_TRUE(reached->isEnabled()) << "a target equal to the amount spent is reached";
  EXPECT_FALSE(below->isEnabled());
  Tap(reached);
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", 2));
  EXPECT_EQ(Received("CSReqCommonNewActivityView29").back()["fields"],
            (nlohmann::json{{"act_type", 5}, {"param1", 2}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([&] { return Order(rows) == std::vector<int32_t>{3, 1, 2}; }));
  // The row below target neither claims nor leads to the recharge tab.
  const size_t sent = Received("CSReqCommonNewActivityView29").size();
  Tap(W(rows->GetItemAt(1), "btn_lingqu"));
  Step(2);
  EXPECT_EQ(Received("CSReqCommonNewActivityView29").size(), sent);
  EXPECT_FALSE(LogHas("ViewManager:Open view not registered: Vip"));
  v29->Close();

  // View 35's single recharge: tier 1 earned, tier 2 not, tier 3 taken.
  CommonOTActivityView* v35 = OpenFromIcon(ViewName::CommonNewActivityView35);
  ASSERT_TRUE(v35);
  auto* single = ShowTab<OtSingleRechargeView>(v35, 2);
  ASSERT_TRUE(single);
  ListView* tiers = single->GetList();
  ASSERT_TRUE(RunUntil([&] { return tiers->GetCount() == 3 && tiers->GetItemAt(3); }));
  EXPECT_TRUE(W(tiers->GetItemAt(3), "txt_ylq")->isVisible());
  EXPECT_FALSE(W(tiers->GetItemAt(1), "txt_ylq")->isVisible());
  Tap(W(tiers->GetItemAt(1), "btn_lingqu"));
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView35", 1));
  EXPECT_EQ(Received("CSReqCommonNewActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 2}, {"param1", 1}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([&] { return W(tiers->GetItemAt(1), "txt_ylq")->isVisible(); }));
  EXPECT_FALSE(W(tiers->GetItemAt(1), "btn_lingqu")->isVisible());
  // An unearned tier leads to the recharge tab, which is not in this client yet.
  Tap(W(tiers->GetItemAt(2), "btn_lingqu"));
  ASSERT_TRUE(RunUntil([&] { return LogHas("ViewManager:Open view not registered: Vip"); }));
}

TEST_F(OtPagesWorld, ThePlansFreeAwardAndADaysAwardAreClaimed) {
  OTTouZiView* page = OpenPlan("ot_investor");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetSelectIndex(), 2) << "today";

  // The claim button claims the selected day, whatever its state.
  Tap(W(page, "btn_left"));
  ASSERT_EQ(page->GetSelectIndex(), 1);
  Tap(W(page, "btn_receive"));
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", 2));
  EXPECT_EQ(Received("CSReqCommonNewActivityView29").back()["fields"],
            (nlohmann::json{{"act_type", 8}, {"param1", 2}, {"param2", 1}}));
  ASSERT_TRUE(RunUntil([&] {
    const OtActivityInfoPtr r = Data().GetActivityInfoByActType(ViewName::CommonNewActivityView29, 8);
    const auto* rec = r ? r->Fields<OtInvestRecord>() : nullptr;
    return rec && !rec->receiveList.empty() && rec->receiveList[0] == 1;
  }));
  ASSERT_TRUE(RunUntil([&] { return W(page, "btn_receive")->isGray(); }));
  EXPECT_EQ(page->GetSelectIndex(), 1) << "the answer keeps the player's day";

  // Day 1 selected: the free cell still claims today's award (the cell's tip may open over the
  // page, so it comes last).
  Tap(page->GetFreeCell()->GetView());
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", 1));
  EXPECT_EQ(Received("CSReqCommonNewActivityView29").back()["fields"],
            (nlohmann::json{{"act_type", 8}, {"param1", 1}, {"param2", 2}}));
  ASSERT_TRUE(RunUntil([&] { return W(page, "img_free_item")->isVisible(); })) << "taken";
}

TEST_F(OtPagesWorld, ThePlanIsBoughtThroughTheKitAtTheStore) {
  OTTouZiView* page = OpenPlan("ot_buyer");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetSelectIndex(), 2) << "today";
  auto* buy = dynamic_cast<Button*>(W(page, "btn_buy"));
  ASSERT_TRUE(buy);
  ChannelKit& kit = ChannelKit::Get();

  // Under the age rule, 17: nothing is sent.
  SdkManager& sdk = *SdkManager::Instance;
  sdk.use_addiction = true;
  sdk.server_user_age_flag = 1;
  sdk.user_age = 17;
  Tap(buy);
  Step(1);
  EXPECT_EQ(kit.CallCount("call_agent_pay"), 0u);
  sdk.use_addiction = false;

  // Paid, its delivery held: nothing changes and a second tap pays nothing.
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  const auto before = Data().GetActivityInfoByActType(ViewName::CommonNewActivityView29, 8);
  Tap(buy);
  ASSERT_EQ(kit.CallCount("call_agent_pay"), 1u);
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_EQ(Data().GetActivityInfoByActType(ViewName::CommonNewActivityView29, 8), before);
  EXPECT_TRUE(buy->isEnabled());
  Tap(buy);
  Step(1);
  EXPECT_EQ(kit.CallCount("call_agent_pay"), 1u);
  EXPECT_EQ(page->GetSelectIndex(), 2);

  // Released: the delivered record greys and locks the button.
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !buy->isEnabled(); }));
  EXPECT_EQ(Data().GetActivityInfoByActType(ViewName::CommonNewActivityView29, 8)->Entry<OtInvestEntry>()->buyFlag, 1);
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::FestivalsGift));

  // The same order posted again is refused.
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  const nlohmann::json again = {{"account", kit.account()}, {"order", info["order"]},   {"product", info["product"]},
                                {"amount", info["amount"]}, {"role_id", info["role_id"]}, {"server_id", info["server_id"]}};
  std::string reply;
  bool done = false;
  HttpClient::Instance->Post(server().http_url("/store/pay"), again.dump(), "", [&](const std::string&, const std::string&, const char* d, long n) {
    if (n > 0) reply.assign(d, static_cast<size_t>(n));
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(nlohmann::json::parse(reply, nullptr, false)["code"], 0) << reply;
}

// View 31's daily recharge (tab 2): the devserver's day 1 has 300 recharged against its target
// of 300, so the claim is lit; the claim answered, the button reads claimed and is disabled.
// View 33's continuous recharge (tab 11): day 1's row of 10000 is claimable, so tab 1 alone
// carries the red dot.
TEST_F(OtPagesWorld, DailyRechargeClaimedAndContinuousRechargeTabsLitByAmount) {
  ASSERT_TRUE(EnterWorld({.account = "ot_day_recharge"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  CommonOTActivityView* v31 = OpenFromIcon(ViewName::CommonNewActivityView31);
  ASSERT_TRUE(v31);
  auto* daily = ShowTab<OtDailyChargeRender>(v31, 2);
  ASSERT_TRUE(daily);
  auto* claim = dynamic_cast<Button*>(W(daily, "btn_recharge_draw"));
  ASSERT_TRUE(claim);
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(claim); })) << "the met target lights its claim";
  EXPECT_EQ(claim->getTitleText(), "领取奖励");
  Tap(claim);
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView31", 1));
  EXPECT_EQ(Received("CSReqCommonNewActivityView31").back()["fields"],
            (nlohmann::json{{"act_type", 2}, {"param1", 1}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([&] { return !claim->isEnabled(); })) << "the answer shows the claimed look";
  EXPECT_EQ(claim->getTitleText(), "已领取");
  EXPECT_FALSE(XUI::HasButtonEffect(claim));
  v31->Close();

  CommonOTActivityView* v33 = OpenFromIcon(ViewName::CommonNewActivityView33);
  ASSERT_TRUE(v33);
  auto* cont = ShowTab<ContinueChargeView>(v33, 11);
  ASSERT_TRUE(cont);
  ASSERT_TRUE(RunUntil([&] { return cont->GetList()->GetCount() > 0 && cont->GetTabbar()->GetRemindByIndex(1); }));
  EXPECT_FALSE(cont->GetTabbar()->GetRemindByIndex(2));
  EXPECT_FALSE(cont->GetTabbar()->GetRemindByIndex(3));
  Tap(cont->GetTabbar()->GetToggleOfTab(3)->view.get());
  ASSERT_TRUE(RunUntil([&] { return cont->SelectedTab() == 3; }));
  EXPECT_EQ(cont->GetList()->GetDataList().front().AsObject<OtContinueItem>()->needRecharge, 100000);
}

// View 32's recharge ranking (tab 3, act type 3): every show of the tab asks (3, 0, 0); the
// answer lists the devserver's three players, the crafted name as written, and the own place.
TEST_F(OtPagesWorld, RankingTabAsksAtEachShowAndListsThePlayers) {
  ASSERT_TRUE(EnterWorld({.account = "ot_ranking"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  CommonOTActivityView* v32 = OpenFromIcon(ViewName::CommonNewActivityView32);
  ASSERT_TRUE(v32);
  auto asks = [&] {
    size_t n = 0;
    for (const auto& m : Received("CSReqCommonNewActivityView32"))
      if (m["fields"] == nlohmann::json{{"act_type", 3}, {"param1", 0}, {"param2", 0}}) ++n;
    return n;
  };
  auto* page = ShowTab<OTTotalRank>(v32, 3);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return asks() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return page->GetList() && page->GetList()->GetCount() == 3 && page->GetList()->GetItemAt(3); }));
  const char* names[] = {"路人甲", "路人乙", "{wordcolor;FF0000;路人丙}"};
  for (int place = 1; place <= 3; ++place) {
    auto* name = dynamic_cast<Label*>(W(page->GetList()->GetItemAt(place), "lab_consume_userName"));
    ASSERT_TRUE(name) << place;
    EXPECT_EQ(name->getString(), names[place - 1]) << place;
  }
  auto* own = dynamic_cast<RichText*>(W(page, "rich_my_consume"));
  ASSERT_TRUE(own);
  std::string text;
  for (const auto& e : own->getElements()) text += e.text;
  EXPECT_EQ(text, "我的排名：3");
  ASSERT_TRUE(ShowTab<TotalRechargeView>(v32, 1));
  ASSERT_TRUE(ShowTab<OTTotalRank>(v32, 3));
  ASSERT_TRUE(RunUntil([&] { return asks() == 2; })) << "asked again at the second show";
}

}  // namespace
