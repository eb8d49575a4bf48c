// The lantern celebration in the whole program against the devserver: the State opens it and
// its HUD icon shows; a tap on the icon opens the window at the login tab with its dots; the
// remaining time counts down; the draw tab's button draws and the answer opens the reward popup
// and lowers the festive value; a closing State closes the window and hides the icon; a dropped
// connection keeps the model and the reconnection's messages replace it.
#include <gtest/gtest.h>

#include <string>

#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/tips_reward_view.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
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

}  // namespace
