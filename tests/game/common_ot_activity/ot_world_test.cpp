// The operation activities in the whole program against the devserver: the host views' States
// arrive after the role enters and show view 32's HUD icon; an Info with one entry of the wrong
// shape is refused alone and its neighbours are stored with their red dots in the view's group;
// a closing State hides the icon; a dropped connection keeps the records and the reconnection
// brings the States again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common/act_enum.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/tabbar.h"
#include "support/world/world_tap.h"
#include "game/login/login_controller.h"
#include "game/login_reward/login_reward_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Views 28 and 32 open for a day; view 28 holds an empty entry for each of its six act types.
constexpr const char* kScenario = R"({"operation": {"views": {
  "CommonNewActivityView28": {"nState": 1, "end_s": 86400, "open_day": 1,
    "entries": {"1": {"raw_hex": "90"}, "2": {"raw_hex": "90"}, "3": {"raw_hex": "90"}, "4": {"raw_hex": "90"},
                "5": {"raw_hex": "90"}, "6": {"raw_hex": "90"}}},
  "CommonNewActivityView32": {"nState": 1, "end_s": 86400, "open_day": 1, "gear": 1}}}})";

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}
MainUiIcon* View32Icon() { return IconOf(ViewName::CommonNewActivityView32); }

std::string TextOf(const RichText* r) {
  std::string out;
  for (const auto& e : r->getElements()) out += e.text;
  return out;
}

CommonOTActivityView* HostWindow(const char* view_name) {
  return dynamic_cast<CommonOTActivityView*>(ViewManager::Instance->GetView(view_name));
}

class OtWorld : public WorldFixture {
 protected:
  CommonOTActivityData& Data() { return *CommonOTActivityCtrl::Instance->data; }
  void Relayout() { ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos"); }
};

TEST_F(OtWorld, StatesShowTheIconEntriesAreStoredOrRefusedAloneAndAReconnectionKeepsThem) {
  ASSERT_TRUE(EnterWorld({.account = "ot_world", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([&] {
    return Data().IsOpen("CommonNewActivityView28") && Data().IsOpen(ViewName::CommonNewActivityView32);
  }));
  EXPECT_FALSE(Data().IsOpen("CommonNewActivityView29")) << "a view the scenario does not list";
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() != nullptr; }));

  // An Info of view 28 whose second entry is a bare number: refused alone.
  nlohmann::json data = nlohmann::json::object();
  for (int act = 1; act <= 6; ++act) data[std::to_string(act)] = {{"raw_hex", act == 2 ? "05" : "90"}};
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView28_Info", {{"nType", 0}, {"tData", data}, {"nOpenDay", 1}}));
  ASSERT_TRUE(RunUntil([&] { return Data().GetActivityInfoByActType("CommonNewActivityView28", 6) != nullptr; }));
  EXPECT_TRUE(LogHas(
      "operation entry refused: CommonNewActivityView28 act 2 kind 2: expected a record (array), got a whole number"));
  EXPECT_FALSE(Data().GetActivityInfoByActType("CommonNewActivityView28", 2));
  std::vector<std::string> expected;
  for (int act : {1, 3, 4, 5, 6}) {
    auto r = Data().GetActivityInfoByActType("CommonNewActivityView28", act);
    ASSERT_TRUE(r) << act;
    expected.push_back(CommonOTActivityData::RemindName("CommonNewActivityView28", r->view_type, act));
  }
  auto members = RemindManager::Instance->GetRemindGroupMembers("CommonNewActivityView28");
  std::sort(members.begin(), members.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(members, expected);

  // View 32 closes: its icon goes at the next relayout, once nothing of the carnival is left (this
  // scenario gives no carnival extras; the login-reward model has counted every day taken).
  LoginRewardData& login = *LoginRewardCtrl::Instance->data;
  login.login_day_count = 1;
  login.day_flags = {1};
  login.RecountReceiveAll();
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView32_State", {{"nState", 2}, {"nEndTime", 0}}));
  ASSERT_TRUE(RunUntil([&] { return !Data().IsOpen(ViewName::CommonNewActivityView32); }));
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() == nullptr; }));

  // A dropped connection keeps the records; the reconnection brings the States again.
  const auto kept = Data().GetActivityInfoByActType("CommonNewActivityView28", 1);
  EXPECT_EQ(Control("/dev/drop?account=ot_world"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_EQ(Data().GetActivityInfoByActType("CommonNewActivityView28", 1), kept);
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return Data().IsOpen(ViewName::CommonNewActivityView32); })) << "its State again";
  EXPECT_EQ(Data().GetActivityInfoByActType("CommonNewActivityView28", 1), kept) << "nothing reset the model";
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() != nullptr; }));
}

// The default operation section: every view open for three days on day 1, gear 1, its reward
// lists and rankings with state.
TEST_F(OtWorld, HostWindowsOpenFromTheirIconsAndShowTheirTabs) {
  ASSERT_TRUE(EnterWorld({.account = "ot_windows"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([&] { return Data().IsOpen(ViewName::CommonNewActivityView32); }));
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() != nullptr; }));

  // A tap on view 32's icon: its window asks for the hunt's front page and the whole view.
  Tap(View32Icon()->GetView()->TextureLayout());
  CommonOTActivityView* v32 = HostWindow(ViewName::CommonNewActivityView32);
  ASSERT_TRUE(v32);
  ASSERT_TRUE(RunUntil([&] { return v32->IsOpen() && v32->GetTabbar() && v32->GetShowIndex() > 0; }));
  ASSERT_TRUE(RunUntil([&] {
    return !Received("CSFirstPageDataReq").empty() && !Received("CSReqCommonNewActivityView32").empty();
  }));
  EXPECT_EQ(Received("CSReqCommonNewActivityView32").back()["fields"],
            (nlohmann::json{{"act_type", 0}, {"param1", 0}, {"param2", 0}}));
  // The strip shows the tabs whose day window holds day 1 (every third act type opens on day 2).
  ASSERT_TRUE(RunUntil([&] { return Data().GetActivityInfoByActType(ViewName::CommonNewActivityView32, 1) != nullptr; }));
  RunUntil([&] { return !v32->GetTabbar()->GetToggleOfTab(3)->visible; });
  EXPECT_TRUE(v32->GetTabbar()->GetToggleOfTab(1)->visible);
  EXPECT_FALSE(v32->GetTabbar()->GetToggleOfTab(3)->visible) << "act type 3 opens on day 2";
  EXPECT_EQ(v32->GetShowIndex(), 1);
  // The countdown and the top bar.
  auto* rem = dynamic_cast<RichText*>(v32->GetWidget("rich_common_remTime"));
  ASSERT_TRUE(rem);
  ASSERT_TRUE(RunUntil([&] { return TextOf(rem).find("天") != std::string::npos; }));
  EXPECT_NE(TextOf(rem).find("活动剩余：2天"), std::string::npos) << TextOf(rem);
  EXPECT_TRUE(v32->GetWidget("layout_common_top")->isVisible());
  EXPECT_TRUE(dynamic_cast<TotalRechargeView*>(v32->GetShownPage())) << "the cumulative recharge's page";
  EXPECT_TRUE(LogHas("CommonOTActivityCfg: page kinds without a page yet"));
  // The cumulative recharge at 3000: the 3000 row claimable, the 9800 row below, the 600 claimed.
  const OtTargetRecord* list =
      Data().GetActivityInfoByActType(ViewName::CommonNewActivityView32, 1)->Fields<OtTargetRecord>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->listAry.size(), 3u);
  EXPECT_EQ(list->listAry[0].cfg->targetVal, 3000);
  EXPECT_EQ(list->listAry[2].nStatus, ACT_ENUM::BTN_STATE_END);

  // View 28's cumulative recharge arrives with a text where its flags are: refused alone.
  const int refusals = static_cast<int>(LogCount("operation entry refused"));
  const auto login_before = Data().GetActivityInfoByActType("CommonNewActivityView28", 1);
  nlohmann::json data = {
      {"1", {{"kind", 1}, {"fields", {{"ary", {1}}}}}},
      {"2", {{"raw_hex", "92cd0bb8a3626164"}}},  // [3000, "bad"]
      {"3", {{"kind", 37}, {"fields", {{"rankAry", {{{"name", "甲"}, {"totalVal", 5000}}}}}}}}};
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView28_Info", {{"nType", 0}, {"tData", data}, {"nOpenDay", 1}}));
  ASSERT_TRUE(RunUntil([&] { return static_cast<int>(LogCount("operation entry refused")) > refusals; }));
  EXPECT_TRUE(LogHas("operation entry refused: CommonNewActivityView28 act 2 kind 2: field ary"));
  EXPECT_NE(Data().GetActivityInfoByActType("CommonNewActivityView28", 1), login_before) << "the login rebuilt";
  EXPECT_EQ(Data().GetActivityInfoByActType("CommonNewActivityView28", 1)->Fields<OtLoginRecord>()->btn_state,
            ACT_ENUM::BTN_STATE_END);
  EXPECT_TRUE(Data().GetActivityInfoByActType("CommonNewActivityView28", 3)->Fields<OtTotalRankRecord>());

  // Switching tabs like a player, closing and reopening within 5 s: the same strip.
  ScrollTabbar* strip = v32->GetTabbar();
  Tap(strip->GetToggleOfTab(2)->view.get());
  ASSERT_TRUE(RunUntil([&] { return v32->GetShowIndex() == 2; }));
  v32->Close();
  Step(1);
  Tap(View32Icon()->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([&] { return v32->IsOpen(); }));
  EXPECT_EQ(v32->GetTabbar(), strip);
  // After the release the strip is built again.
  v32->Close();
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_EQ(v32->GetTabbar(), nullptr);
  Tap(View32Icon()->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([&] { return v32->IsOpen() && v32->GetTabbar(); }));
  v32->Close();

  // View 29's icon (a row of ours): its window opens at its first shown tab and asks for the
  // turntable's records and the whole view; a closing State hides the icon.
  Relayout();
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView29) != nullptr; }));
  const size_t turntable = Received("CSFestitalTurnTableReq").size();
  Tap(IconOf(ViewName::CommonNewActivityView29)->GetView()->TextureLayout());
  CommonOTActivityView* v29 = HostWindow(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(RunUntil([&] { return v29->IsOpen() && v29->GetShowIndex() == 1; }));
  ASSERT_TRUE(RunUntil([&] {
    return Received("CSFestitalTurnTableReq").size() > turntable && !Received("CSReqCommonNewActivityView29").empty();
  }));
  v29->Close();
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView29_State", {{"nState", 2}, {"nEndTime", 0}}));
  ASSERT_TRUE(RunUntil([&] { return !Data().IsOpen(ViewName::CommonNewActivityView29); }));
  Relayout();
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView29) == nullptr; }));
}

}  // namespace

