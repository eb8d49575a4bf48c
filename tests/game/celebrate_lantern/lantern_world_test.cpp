// The lantern celebration in the whole program against the devserver: the State opens it and
// its HUD icon shows; a tap on the icon opens the window at the login tab with its dots; the
// remaining time counts down; the draw tab's button draws and the answer opens the reward popup
// and lowers the festive value; a closing State closes the window and hides the icon; a dropped
// connection keeps the model and the reconnection's messages replace it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/tips_reward_view.h"
#include "game/common/alert.h"
#include "game/login/login_controller.h"
#include "game/time/time_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// The celebration open with the development records; a draw of the devserver's default
// (festive value 250 at 100 a draw) wins award index 3 first.
constexpr const char* kScenario = R"({"lantern": {"nState": 1}})";

class LanternWorld : public WorldFixture {
 protected:
  static CelebrateLanternView* Window() { return CelebrateLanternCtrl::Instance ? CelebrateLanternCtrl::Instance->GetView() : nullptr; }
  static CelebrateLanternData& Model() { return *CelebrateLanternCtrl::Instance->data; }
  static Node* Widget(const char* name) { return Window() ? Window()->GetWidget(name) : nullptr; }
  // The celebration's HUD icon (its row's res).
  static MainUiIcon* Icon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon("161") : nullptr; }
  static bool IconShown() {
    MainUiIcon* icon = Icon();
    return icon && ShownOnStage(icon->GetTextureNode());
  }
  static std::string RichOf(const char* name) {
    auto* r = dynamic_cast<RichText*>(Widget(name));
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  static int VisibleToggles() {
    int n = 0;
    for (int t = 1; t <= CelebrateLanternView::kTabs; ++t) n += Window()->GetTabToggle(t) != nullptr;
    return n;
  }
};

TEST_F(LanternWorld, TheCelebrationOpenedFromTheHudAndDrawnOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "lantern1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Model().IsActOpen() && Model().GetXiQingZhi() == 250; }));
  ASSERT_TRUE(RunUntil(&IconShown));
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::CelebrateLanternView), 3)
      << "login unclaimed, 100 and 300 reached, two draws open";

  // A tap on the icon opens the login tab, five toggles and the three dots.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::CelebrateLanternView));
  ASSERT_TRUE(RunUntil([] { return Window()->IsOpen() && Window()->GetTabbar(); }));
  EXPECT_EQ(Window()->GetShowIndex(), TabIndex::celebrate_lantern_login);
  EXPECT_EQ(VisibleToggles(), 5);
  for (int tab : {TabIndex::celebrate_lantern_login, TabIndex::celebrate_lantern_today_recharge,
                  TabIndex::celebrate_lantern_flower})
    EXPECT_TRUE(Window()->GetTabbar()->GetRemindByIndex(tab)) << tab;

  // The login claim: the tap sends (1, 1, 0); the answer disables the button and the dot goes.
  auto* claim = dynamic_cast<Button*>(Widget("btn_login_getAward"));
  ASSERT_NE(claim, nullptr);
  ASSERT_TRUE(RunUntil([claim] { return claim->isEnabled(); }));
  Tap(claim);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSReqCommonActivityView35").empty(); }));
  EXPECT_EQ(Received("CSReqCommonActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 1}, {"param1", 1}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([claim] { return !claim->isEnabled(); }));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(TabIndex::celebrate_lantern_login); }));

  // The recharge tab: the reached row (100 of 300) claims, the unreached one (500) asks for the
  // recharge store.
  Tap(Window()->GetTabToggle(TabIndex::celebrate_lantern_today_recharge));
  ASSERT_TRUE(RunUntil([] {
    return Window()->GetShowIndex() == TabIndex::celebrate_lantern_today_recharge && Window()->GetTotalChargeList() &&
           Window()->GetTotalChargeList()->GetItemAt(3);
  }));
  auto row_button = [](int row) -> Node* {
    BaseRender* r = Window()->GetTotalChargeList()->GetItemAt(row);
    if (!r) return nullptr;
    auto it = r->node_t_list.find("btn_draw");
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  };
  Tap(row_button(1));
  ASSERT_TRUE(RunUntil([this] { return Received("CSReqCommonActivityView35").size() >= 2; }));
  EXPECT_EQ(Received("CSReqCommonActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 4}, {"param1", 1}, {"param2", 1}}));
  ASSERT_TRUE(RunUntil([&row_button] { return !row_button(1)->isVisible(); })) << "claimed: only the mark";
  // The tabs' dots: the login and the first row are claimed, the second row (300) still claims.
  EXPECT_TRUE(Window()->GetTabbar()->GetRemindByIndex(TabIndex::celebrate_lantern_today_recharge));
  Tap(row_button(3));
  ASSERT_TRUE(RunUntil([this] {
    return LogHas("ViewManager:Open view not registered: Vip") || ViewManager::Instance->IsOpen(ViewName::Vip);
  }));
  EXPECT_EQ(Received("CSReqCommonActivityView35").size(), 2u) << "an unreached row sends nothing";
  ViewManager::Instance->Close(ViewName::Vip);

  // The brocade shop: a tap on the second row's buy names its index; the answer counts it bought.
  Tap(Window()->GetTabToggle(TabIndex::celebrate_lantern_flower_shop));
  ASSERT_TRUE(RunUntil([] {
    return Window()->GetShowIndex() == TabIndex::celebrate_lantern_flower_shop && Window()->GetLimitTwoShopList() &&
           Window()->GetLimitTwoShopList()->GetItemAt(2);
  }));
  {
    BaseRender* row = Window()->GetLimitTwoShopList()->GetItemAt(2);
    auto it = row->node_t_list.find("btn_limit_buy");
    ASSERT_NE(it, row->node_t_list.end());
    Tap(it->second.get());
  }
  ASSERT_TRUE(RunUntil([this] { return Received("CSReqCommonActivityView35").size() >= 3; }));
  EXPECT_EQ(Received("CSReqCommonActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 6}, {"param1", 2}, {"param2", 1}}));
  ASSERT_TRUE(RunUntil([] {
    const auto& rows = Model().GetLimitTwoShopBuyList();
    return rows.size() >= 2 && rows[1].buyCount == 1;
  }));

  // The remaining time counts down with the clock.
  const int64_t left = Window()->GetRemainTime();
  ASSERT_GT(left, 0);
  Advance(2);
  EXPECT_LT(Window()->GetRemainTime(), left);
  EXPECT_FALSE(RichOf("rich_common_remTime").empty());

  // The draw tab: a tap on the button sends the draw and the collect of one; the answer opens
  // the popup with the scripted award and lowers the value in the cost line.
  Tap(Window()->GetTabToggle(TabIndex::celebrate_lantern_flower));
  ASSERT_TRUE(RunUntil([] { return Window()->GetShowIndex() == TabIndex::celebrate_lantern_flower && Widget("btn_lantern"); }));
  ASSERT_TRUE(RunUntil([] { return RichOf("rich_consume_num").find("250") != std::string::npos; }));
  Tap(Widget("btn_lantern"));
  ASSERT_TRUE(RunUntil([this] { return Received("CSReqCommonActivityView35").size() >= 5; }));
  const nlohmann::json sent = Received("CSReqCommonActivityView35");
  ASSERT_GE(sent.size(), 5u);
  EXPECT_EQ(sent[sent.size() - 2]["fields"], (nlohmann::json{{"act_type", 5}, {"param1", 1}, {"param2", 1}}));
  EXPECT_EQ(sent[sent.size() - 1]["fields"], (nlohmann::json{{"act_type", 5}, {"param1", 2}, {"param2", 1}}));
  ASSERT_TRUE(RunUntil([] { return Window()->GetRewardPopup() && Window()->GetRewardPopup()->IsOpen(); }));
  ASSERT_EQ(Window()->GetRewardPopup()->GetRewardData().size(), 1u);
  EXPECT_EQ(Model().GetXiQingZhi(), 150);
  ASSERT_TRUE(RunUntil([] { return RichOf("rich_consume_num").find("150") != std::string::npos; }));
  Window()->GetRewardPopup()->Close();

  // A State that closes the celebration closes the window and hides the icon.
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView35_State", {{"nState", 0}}));
  ASSERT_TRUE(RunUntil([] { return !Model().IsActOpen() && !Window()->IsOpen(); }));
  ASSERT_TRUE(RunUntil([] { return !IconShown(); }));

  // A dropped connection keeps the model; the reconnection's messages replace it (the devserver
  // holds the celebration closed now, with the lowered value).
  ASSERT_EQ(Control("/dev/lantern?account=lantern1&fields=" + std::string(R"({"nState":1})")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Model().IsActOpen(); }));
  EXPECT_EQ(Control("/dev/drop?account=lantern1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  EXPECT_TRUE(Model().IsActOpen()) << "kept while disconnected";
  EXPECT_EQ(Model().GetXiQingZhi(), 150);
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([] { return !LoginController::Instance->GetDisconnectAlert() || !LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  ASSERT_TRUE(RunUntil([] { return Model().IsActOpen() && IconShown(); }));
  EXPECT_EQ(Model().GetXiQingZhi(), 150);
}

// The flash sale, opened at its tab: a buy names its goods, the paid refresh (after its
// confirmation) renews the goods, the countdown reaches the refresh time and one automatic
// refresh goes out; the devserver answering with the same passed time, the next goes only after
// 5 s and the one after only 10 s later.
TEST_F(LanternWorld, TheFlashSaleBuysRefreshesAndBacksOffOnAPassedRefreshTime) {
  ASSERT_TRUE(EnterWorld({.account = "lantern2", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Model().IsActOpen() && Model().GetLimitFlushTime().has_value(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::CelebrateLanternView));
  ASSERT_TRUE(RunUntil([] { return Window()->IsOpen() && Window()->GetTabbar(); }));
  // The tab has no toggle; the window opens at it.
  ViewManager::Instance->Open(ViewName::CelebrateLanternView, TabIndex::celebrate_lantern_limit_shop);
  ASSERT_TRUE(RunUntil([] {
    return Window()->GetShowIndex() == TabIndex::celebrate_lantern_limit_shop && Window()->GetLimitShopList() &&
           Window()->GetLimitShopList()->GetItemAt(3);
  }));
  auto row_node = [](int row, const char* name) -> Node* {
    BaseRender* r = Window()->GetLimitShopList()->GetItemAt(row);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  };
  auto sale_requests = [this](int param1) {
    int n = 0;
    for (const auto& r : Received("CSReqCommonActivityView35"))
      if (r["fields"]["act_type"] == 3 && r["fields"]["param1"] == param1) ++n;
    return n;
  };
  auto goods = [] {
    std::vector<int32_t> out;
    for (const auto& [num, row] : Model().GetLimitShopList()) out.push_back(row.goods.nCount);
    return out;
  };

  // A buy of the first goods (number 11): the answer counts it bought.
  Tap(row_node(1, "btn_limit_buy"));
  ASSERT_TRUE(RunUntil([&] { return sale_requests(2) == 1; }));
  EXPECT_EQ(Received("CSReqCommonActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 3}, {"param1", 2}, {"param2", 11}}));
  ASSERT_TRUE(RunUntil([&] { return goods() == std::vector<int32_t>{1, 1, 0}; }));

  // The paid refresh asks first; OK sends it and the answer brings new goods.
  Tap(Widget("btn_refresh_limitshop"));
  Alert* alert = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    alert = Window()->GetRefreshConfirm().GetAlert();
    return alert && alert->IsOpen() && alert->GetWidget("btn_alert_ok");
  }));
  Tap(alert->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return sale_requests(1) == 1; }));
  ASSERT_TRUE(RunUntil([] { return Model().GetLimitShopList().contains(14); })) << "the goods renewed";
  ASSERT_TRUE(RunUntil([] { return !RichOf("rich_refresh_limit_shop").empty(); }));

  // A refresh time 3 s ahead on the clocks; the devserver answers the automatic refresh with the
  // same record, whose time has then passed.
  const int64_t at = static_cast<int64_t>(std::floor(TimeCtrl::GetServerMiniTime())) + 3;
  const std::string record = R"({"records":{"3":{"kind":"LanternFlashSaleRecord","fields":{"tBuyData":[{"nNum":21,"nCount":0},{"nNum":22,"nCount":0},{"nNum":23,"nCount":0}],"nextTime":)" +
                             std::to_string(at) + "}}}}";
  ASSERT_EQ(Control("/dev/lantern?account=lantern2&fields=" + HttpClient::UrlEncode(record)), "ok 1");
  ASSERT_TRUE(Await([at] { return Model().GetLimitFlushTime() == at; }));
  ASSERT_EQ(sale_requests(3), 0);
  // Second by second, the clock's time at each automatic request.
  std::vector<double> sent_at;
  for (int s = 0; s < 24 && sent_at.size() < 4; ++s) {
    Advance(1);
    ASSERT_TRUE(Sync());
    while (static_cast<int>(sent_at.size()) < sale_requests(3)) sent_at.push_back(TimeCtrl::GetServerMiniTime());
  }
  ASSERT_EQ(sent_at.size(), 3u) << "one at the time, one 5 s later, one 10 s after that; no fourth within 24 s";
  EXPECT_GE(sent_at[0], static_cast<double>(at));
  EXPECT_LT(sent_at[0], static_cast<double>(at) + 1.5);
  EXPECT_GE(sent_at[1] - sent_at[0], 4.5);
  EXPECT_LT(sent_at[1] - sent_at[0], 6.5);
  EXPECT_GE(sent_at[2] - sent_at[1], 9.5);
  EXPECT_LT(sent_at[2] - sent_at[1], 11.5);
  EXPECT_EQ(Received("CSReqCommonActivityView35").back()["fields"],
            (nlohmann::json{{"act_type", 3}, {"param1", 3}, {"param2", 0}}));
  EXPECT_NE(RichOf("rich_refresh_limit_shop").find("00:00:00"), std::string::npos);
}

}  // namespace
