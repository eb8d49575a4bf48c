// The whole draw road of host view 1's recharge wheel against the devserver: the window opens
// from its HUD icon, a tap on the wheel's tab shows the wheel, a tap on its start area draws, the
// server's won slot turns the pointer, the turn's end collects and the answer opens the reward
// popup with the scripted slot's reward; the log shows a crafted name as text; the popup's ten
// button draws and collects without turning; with nine draws and the toggle on a tap draws ten
// and asks for the recharge window; the record link opens the record window. Host view 12's
// lantern tab with a record handed in is pictured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using T = CommonNewActivityData::CommonTabType;

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string Shown(Node* n) {
  std::string s;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

class FestivalWheelWorld : public WorldFixture {
 protected:
  static CommonNewActivityData* Store() { return CommonNewActivityData::Instance; }
  bool Sent(int n_type, int p1, int p2) {
    for (const auto& m : Received("CSReqBackstageActTenOp"))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  size_t Requests() { return Received("CSReqBackstageActTenOp").size(); }
};

TEST_F(FestivalWheelWorld, TheRechargeWheelIsDrawnTurnedCollectedAndRedrawnFromTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "fwheel1"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v1 = ViewName::CommonNewActivityView1;
  const auto festival = [&](const nlohmann::json& fields) {
    return Control("/dev/festival?account=fwheel1&fields=" + HttpClient::UrlEncode(fields.dump()));
  };
  ASSERT_EQ(festival({{"CommonNewActivityView1", {{"nState", 1}}}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return Store()->GetIsOpen(v1); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView1) != nullptr; }));

  // The icon, as a player taps it; then the wheel's tab.
  Tap(IconOf(ViewName::CommonNewActivityView1)->GetView()->TextureLayout());
  CommonNewActivityView& window = *CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  Tap(window.GetTabbar()->GetToggleOfTab(2)->view.get());
  ASSERT_TRUE(RunUntil([&] { return window.GetTabIndex() == 2; }));
  ChargeTurnTableRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<ChargeTurnTableRender*>(window.GetActivityRender(v1, 2));
    const auto* record = page ? page->GetData().As<WheelPageRecord>() : nullptr;
    return page && page->IsUiCreated() && record && record->nCanNum == 12 && !page->GetSlotCells().empty();
  }));
  EXPECT_NE(Shown(page->GetWidgets().at("rich_op_number").get()).find("12"), std::string::npos);
  // The window's entrance has ended when the start area stands still.
  Vec2 last{-1, -1};
  ASSERT_TRUE(RunUntil([&] {
    const Vec2 at = TapCentreOf(page->GetStartArea());
    const bool still = at == last;
    last = at;
    return still;
  }));

  // The draw: (2, 1, 1); the scripted slot 3 turns the pointer from rest.
  Tap(page->GetStartArea());
  ASSERT_TRUE(RunUntil([&] { return Sent(2, 1, 1); }));
  ASSERT_TRUE(RunUntil([&] { return page->b_runAction; }));
  EXPECT_FALSE(page->IsStartEnabled());
  Advance(5.1);
  EXPECT_NEAR(page->GetPointer()->getRotation(), 2250, 1e-3);
  ASSERT_TRUE(RunUntil([&] { return Sent(2, 2, 1); }));
  // The collect's answer: the popup with slot 3's reward, 11 draws left.
  ASSERT_TRUE(RunUntil([&] { return page->GetPopup() && page->GetPopup()->IsOpen(); }));
  ASSERT_EQ(page->GetPopup()->GetRewardData().size(), 1u);
  EXPECT_EQ(page->GetPopup()->GetRewardData()[0]["id"].AsInt(), 30);
  EXPECT_FALSE(page->b_runAction);
  ASSERT_TRUE(RunUntil([&] { return Shown(page->GetWidgets().at("rich_op_number").get()).find("11") != std::string::npos; }));
  // The server log: the crafted name is text.
  ListView* log = page->GetLogList();
  ASSERT_TRUE(RunUntil([&] { return log && log->GetCount() == 2 && log->GetItemAt(1); }));
  const std::string line = dynamic_cast<FestivalLogRow*>(log->GetItemAt(1))->Line();
  for (const RichRun& r : RichTextUtil::Parse(line, kWhite3B)) EXPECT_EQ(r.kind, RichRun::Kind::Text) << line;
  EXPECT_EQ(Shown(dynamic_cast<FestivalLogRow*>(log->GetItemAt(1))->GetText()).rfind("{btn;1;领奖;1;1}抽中了", 0), 0u)
      << Shown(dynamic_cast<FestivalLogRow*>(log->GetItemAt(1))->GetText());

  // The popup's ten button with 11 left: (1, 10) and (2, 10), no turn, the popup again.
  const float rest = page->GetPointer()->getRotation();
  Vec2 popup_at{-1, -1};
  ASSERT_TRUE(RunUntil([&] {
    const Vec2 at = TapCentreOf(page->GetPopup()->GetWidget("btn_tips_ten"));
    const bool still = at == popup_at;
    popup_at = at;
    return still;
  }));
  Tap(page->GetPopup()->GetWidget("btn_tips_ten"));
  ASSERT_TRUE(RunUntil([&] { return Sent(2, 1, 10) && Sent(2, 2, 10); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetPopup()->IsOpen() && page->GetPopup()->GetRewardData().size() == 10; }));
  Advance(5.1);
  EXPECT_EQ(page->GetPointer()->getRotation(), rest);
  page->GetPopup()->Close();

  // Nine draws left (the server's count, set by the development control with four won slots)
  // and the toggle on: a tap draws ten and asks for the recharge window.
  ASSERT_EQ(festival({{"CommonNewActivityView1",
                       {{"draws", {{"2", {{"kind", "ChargeTurnTable"}, {"fields", {{"surplusCount", 9}, {"awardString", "3|5|1|3"}}}}}}}}}}),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return page->GetData().As<WheelPageRecord>() && page->GetData().As<WheelPageRecord>()->nCanNum == 9; }));
  Tap(page->GetWidgets().at("layout_check_box").get());
  ASSERT_TRUE(page->m_bTen);
  const size_t before = Requests();
  Tap(page->GetStartArea());
  ASSERT_TRUE(RunUntil([&] { return Requests() > before && Sent(2, 1, 10); }));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::ChargeFirst); }))
      << "the first-recharge offer lasts: its window";
  EXPECT_FALSE(page->m_bThisViewReqTurn);
  ViewManager::Instance->Close(ViewName::ChargeFirst);
  // The offer over: the charge button goes to the recharge store.
  ASSERT_TRUE(SendMsg("SCFirstChargeInformation", {{"nChargeFlags", 2}}));
  ASSERT_TRUE(RunUntil([] { return ChargeFirstCtrl::Instance && !ChargeFirstCtrl::Instance->GetData().GetFirstChargeIconOpen(); }));
  Tap(page->GetWidgets().at("btn_charge").get());
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip"));

  // The record link opens the player's wins.
  Tap(page->GetRecordLink());
  ASSERT_TRUE(RunUntil([] { return PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen(); }));
  EXPECT_EQ(PersonRecordTip::Instance->GetTitle(), "我的记录");
  EXPECT_EQ(PersonRecordTip::Instance->GetList().size(), 4u);
}

TEST_F(FestivalWheelWorld, TheLanternTabOfHostView12WithARecordHandedIn) {
  ASSERT_TRUE(EnterWorld({.account = "fwheel2"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v12 = ViewName::CommonNewActivityView12;
  // No message reaches host view 12: the test hands its store the record.
  FestivalLanternRecord lantern;
  lantern.xi_qi_zhi = 950;
  lantern.lantern_list = {1, 2};
  std::shared_ptr<const FestivalServerTable> table = CommonNewActivityCtrl::Instance->GetActConfigSpid("LanternFestivalConfig");
  ASSERT_NE(table, nullptr);
  std::optional<std::string> error;
  KindValuePtr config = FestivalPageKinds::Shipped().Find(T::Lantern)->read_config(table, "RechargeTurntableCfg", error);
  ASSERT_TRUE(config) << error.value_or("");
  Store()->SetIsOpen(v12, 1);
  Store()->SetEndTime(v12, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3 * 86400);
  Store()->SetCommonNewActivityTypeData(v12, T::Lantern, KindValuePtr::Make(lantern), config);
  ASSERT_TRUE(ViewManager::Instance->Open(v12, 5));
  CommonNewActivityView& window = *CommonNewActivityCtrl::Instance->GetView();
  LanternRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<LanternRender*>(window.GetActivityRender(v12, 5));
    return window.IsOpen() && window.GetTabIndex() == 5 && page && page->IsBuilt();
  }));
  EXPECT_EQ(Shown(page->GetWidgets().at("rich_consume_num").get()), "当前喜气值：950（每次消耗100）");
  Advance(1);
  PictureOneFrame("festival_view_12_lantern.png");
}

}  // namespace
