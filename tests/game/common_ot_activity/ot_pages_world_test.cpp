// The operation pages in the whole program against the devserver, reached like a player: view
// 32's cumulative recharge opened from its HUD icon lists its targets claimable first, a claim
// moves the row below the others with its mark, a row below target asks for the recharge tab;
// view 29's investment tab shows today's day and buys its plan through the channel kit at the
// devserver's store — a paid answer changes nothing, a second tap starts no second payment, the
// delivered record locks the button, the same order posted again is refused, and under the age
// rule a 17-year-old's tap sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "game/common_ot_activity/ot_tou_zi_view.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/tabbar.h"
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
    return v && RunUntil([&] { return v->IsOpen() && v->GetTabbar() && v->GetShowIndex() > 0; }) ? v : nullptr;
  }
  static std::vector<int32_t> Order(ListView* list) {
    std::vector<int32_t> out;
    for (const ViewValue& v : list->GetDataList())
      if (const auto* r = v.AsObject<OtTargetRow>()) out.push_back(r->cfg->index);
    return out;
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

TEST_F(OtPagesWorld, ThePlanIsBoughtThroughTheKitAtTheStore) {
  ASSERT_TRUE(EnterWorld({.account = "ot_buyer"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  Tap(v29->GetTabbar()->GetToggleOfTab(8)->view.get());
  ASSERT_TRUE(RunUntil([&] { return v29->GetShowIndex() == 8 && dynamic_cast<OTTouZiView*>(v29->GetShownPage()); }));
  auto* page = dynamic_cast<OTTouZiView*>(v29->GetShownPage());
  ASSERT_TRUE(RunUntil([&] { return page->GetDayRow()->GetCount() == 5; }));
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

}  // namespace
