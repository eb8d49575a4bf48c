// The festival controller in the whole program against the devserver: a request through the
// road reaches the server, the trailer period follows the server's clock in the server's zone,
// and a reconnection resets the store with the trailer still shown; the host window opens by
// name with its tabs, title and remaining time (pictured), a tap selects a tab, and a reopen
// within the release delay finds it as it was; the children's-day dungeon closes it only while
// it shows that festival. From the server's messages: host view 1's State shows its HUD icon, a
// tap opens it, its Info stores every row but a wrong-shaped wheel record, a closing State hides
// the icon and a reconnection brings the State and the records back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/common/view_def.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/time/time_ctrl.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/tabbar.h"
#include "support/world/world_tap.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_util.h"
#include "platform/net/http_client.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

int64_t MachineNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The server's zone, ten hours behind UTC: far from the machine's and from the default.
constexpr int kZone = -10 * 3600;
// 2024-01-07 20:00 on the server's wall clock, inside the shipped trailer period (to the end of
// 2024-01-07); on a wall clock anywhere east of the server's it is already 2024-01-08.
constexpr int64_t kInsideTheTrailer = 1704672000 - 86400 + 20 * 3600 - kZone;

class FestivalWorld : public WorldFixture {
 protected:
  static CommonNewActivityData* Store() { return CommonNewActivityData::Instance; }
};

TEST_F(FestivalWorld, ARequestReachesTheServerAndTheTrailerFollowsTheServersClockThroughAReconnection) {
  const std::string scenario = R"({"clock":{"zone_offset":)" + std::to_string(kZone) + "}}";
  ASSERT_TRUE(EnterWorld({.account = "festival1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(CommonNewActivityCtrl::Instance, nullptr);

  CommonNewActivityCtrl::Instance->SendActivityProtocol(ViewName::CommonNewActivityView1, 0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSReqBackstageActTenOp").empty(); }));
  EXPECT_EQ(Received("CSReqBackstageActTenOp")[0]["fields"],
            (nlohmann::json{{"n_type", 0}, {"n_parm_1", 0}, {"n_parm_2", 0}}));

  ASSERT_FALSE(Store()->IsOpenTrailer());
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::CommonNewActivityView24).allowed);
  EXPECT_EQ(Control("/dev/time?offset=" + std::to_string(kInsideTheTrailer - MachineNow())), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return Store()->IsOpenTrailer(); }));
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::CommonNewActivityView24).allowed);

  // The connection drops: the store is replaced, the trailer evaluated for the new one at once.
  EXPECT_EQ(Control("/dev/drop?account=festival1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_TRUE(LogHas("[ModulesController] reset CommonNewActivityCtrl"));
  ASSERT_NE(Store(), nullptr);
  EXPECT_TRUE(Store()->IsOpenTrailer());
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::CommonNewActivityView24).allowed);
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return Received("CSLoginReq").size() >= 2; }));
  Advance(1);
  EXPECT_TRUE(Store()->IsOpenTrailer());
  EXPECT_FALSE(LogHas("Attempt to create singleton twice"));
  EXPECT_FALSE(LogHas("SingletonTwice"));
}

std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

TEST_F(FestivalWorld, AHostViewOpensByNameWithItsTabsAndRemainingTimeAndATapSelectsATab) {
  ASSERT_TRUE(EnterWorld({.account = "festival2"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  const std::string v1 = ViewName::CommonNewActivityView1;
  // Host view 1 open for three more days.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Store()->SetIsOpen(v1, 1);
  Store()->SetEndTime(v1, now + 3 * 86400);
  ASSERT_TRUE(ViewManager::Instance->Open(v1));
  CommonNewActivityView& window = *CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSFirstPageDataReq").empty() && !Received("CSReqBackstageActTenOp").empty(); }));
  EXPECT_EQ(Received("CSReqBackstageActTenOp")[0]["fields"], (nlohmann::json{{"n_type", 0}, {"n_parm_1", 0}, {"n_parm_2", 0}}));
  EXPECT_EQ(window.GetTabIndex(), 1);
  // The shipped list of host view 1: nine tabs.
  for (int tab = 1; tab <= CommonNewActivityView::MaxTab; ++tab)
    EXPECT_EQ(window.GetTabbar()->GetToggleOfTab(tab)->visible, tab <= 9) << tab;
  // A second on, the tick shows the time left with all four values.
  // (The view's end time comes with its state message, which may still be on its way.)
  Advance(1.5);
  EXPECT_TRUE(RunUntil([&] { return RichOf(window.GetWidget("rich_common_remTime")).rfind("活动剩余：2天23时59分", 0) == 0; }))
      << RichOf(window.GetWidget("rich_common_remTime"));

  // A tap on tab 2 selects it: its description shows; the recharge wheel's tab asks nothing more.
  const size_t requests = Received("CSReqBackstageActTenOp").size();
  Tap(window.GetTabbar()->GetToggleOfTab(2)->view.get());
  ASSERT_TRUE(RunUntil([&] { return window.GetTabIndex() == 2; }));
  EXPECT_EQ(dynamic_cast<Label*>(window.GetWidget("lab_common_tips"))->getString(),
            Store()->GetChangeTabDec(v1)->at(1));
  Advance(0.5);
  EXPECT_EQ(Received("CSReqBackstageActTenOp").size(), requests);

  // Drawn in software for this one frame only: the full-screen frame is slow to fill.
  PictureOneFrame("festival_view_1.png");

  // Closed and opened again within the release delay: the same strip, no new load.
  ScrollTabbar* strip = window.GetTabbar();
  ViewManager::Instance->Close(v1);
  Advance(2);
  ASSERT_TRUE(ViewManager::Instance->Open(v1));
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen(); }));
  EXPECT_EQ(window.GetTabbar(), strip);
  EXPECT_EQ(window.loaded_times, 1);

  // The children's-day dungeon's panel closes the festival window only while it shows that
  // festival.
  const nlohmann::json child_day = {{"info", {{"viewType", ViewType::ChildDayFuben}, {"openState", 2}}}};
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", child_day));
  Advance(0.5);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(v1));
  const std::string v15 = ViewName::CommonNewActivityView15;
  Store()->SetIsOpen(v15, 1);
  ASSERT_TRUE(ViewManager::Instance->Open(v15));
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(v15); }));
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", child_day));
  ASSERT_TRUE(RunUntil([&] { return !window.IsOpen(); }));
}

// The shipped festival scenario (host view 1 open for three days on day 1), with its recharge
// wheel's record (server type 2) a bare number and its daily recharge (6) an empty array; a
// request for the wheel is answered with a good one.
std::string FestivalScenario() {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/../tools/devserver/scenarios/festival.json");
  nlohmann::json s = nlohmann::json::parse(in, nullptr, false);
  if (s.is_discarded()) return "{}";
  // Its draw script is left out: the wheel's record is the one given here.
  s["festival"]["views"]["CommonNewActivityView1"].erase("draws");
  nlohmann::json& records = s["festival"]["views"]["CommonNewActivityView1"]["records"];
  records["2"] = {{"raw_hex", "05"}};
  records["6"] = {{"raw_hex", "90"}};
  s["festival"]["replies"] = nlohmann::json::array(
      {{{"view", "CommonNewActivityView1"},
        {"n_type", 2},
        {"records", {{"2", {{"kind", "ChargeTurnTable"}, {"fields", {{"surplusCount", 5}}}}}}}}});
  return s.dump();
}

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

TEST_F(FestivalWorld, AStateShowsTheIconATapOpensTheWindowAndItsInfoIsStoredButTheWrongRecord) {
  using T = CommonNewActivityData::CommonTabType;
  ASSERT_TRUE(EnterWorld({.account = "festival3", .scenario = FestivalScenario()})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  const std::string v1 = ViewName::CommonNewActivityView1;
  ASSERT_TRUE(RunUntil([&] { return Store()->GetIsOpen(v1); }));
  const auto relayout = [] { ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos"); };
  relayout();
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView1) != nullptr; }));
  // The pages stored on opening.
  const uint64_t model_show = Store()->GetEntry(v1, T::ModelShow) ? Store()->GetEntry(v1, T::ModelShow)->number : 0;
  EXPECT_GT(model_show, 0u);

  // A tap on its icon opens the window at its default tab; the window asks for everything.
  Tap(IconOf(ViewName::CommonNewActivityView1)->GetView()->TextureLayout());
  CommonNewActivityView& window = *CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  EXPECT_EQ(window.view_name, v1);
  EXPECT_EQ(window.GetTabIndex(), Store()->GetDefTabIndex(v1));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSFirstPageDataReq").empty() && !Received("CSReqBackstageActTenOp").empty(); }));
  EXPECT_EQ(Received("CSReqBackstageActTenOp")[0]["fields"], (nlohmann::json{{"n_type", 0}, {"n_parm_1", 0}, {"n_parm_2", 0}}));
  // Its Info: the wheel's bare number is refused alone; the other rows are stored.
  ASSERT_TRUE(RunUntil([&] { return Store()->GetEntry(v1, T::DailyRecharge) != nullptr; }));
  EXPECT_TRUE(LogHas("festival record refused: CommonNewActivityView1 ChargeTurnTable (server type 2): expected a "
                     "record (array), got a whole number"));
  EXPECT_EQ(Store()->GetEntry(v1, T::ChargeTurnTable), nullptr);
  for (int type : {T::ContinueCharge, T::DailyConsume, T::GiftDiscount, T::OnlineAward})
    EXPECT_NE(Store()->GetEntry(v1, type), nullptr) << type;
  EXPECT_EQ(Store()->GetEntry(v1, T::ModelShow)->number, model_show) << "the opening's pages stay as they were";
  // The wheel asked again: the scenario's good record is stored and read back.
  CommonNewActivityCtrl::Instance->SendActivityProtocol(v1, T::ChargeTurnTable);
  ASSERT_TRUE(RunUntil([&] { return Store()->GetEntry(v1, T::ChargeTurnTable) != nullptr; }));
  EXPECT_EQ(Received("CSReqBackstageActTenOp").back()["fields"], (nlohmann::json{{"n_type", 2}, {"n_parm_1", 0}, {"n_parm_2", 0}}));
  const auto* wheel = Store()->GetEntry(v1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->surplusCount, 5);
  // Three days less the moments gone by (at least the second and a half let pass here: a fast
  // build can get this far within the state's own second).
  Advance(1.5);
  const TimeUtil::DHMS left = TimeUtil::Format2TableDHMS(Store()->GetRemainTime(v1));
  EXPECT_EQ(left.day, 2);
  EXPECT_EQ(left.hour, 23);
  EXPECT_EQ(RichOf(window.GetWidget("rich_common_remTime")).rfind("活动剩余：2天23时", 0), 0u)
      << RichOf(window.GetWidget("rich_common_remTime"));
  ViewManager::Instance->Close(v1);

  // A closing State hides the icon at the next relayout.
  ASSERT_TRUE(SendMsg("SCBackStageActTenState", {{"nState", 0}, {"nEndTime", 0}}));
  ASSERT_TRUE(RunUntil([&] { return !Store()->GetIsOpen(v1); }));
  relayout();
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView1) == nullptr; }));

  // A dropped connection empties the store; the reconnection brings the State, and the records
  // with the next request.
  EXPECT_EQ(Control("/dev/drop?account=festival3"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_EQ(Store()->GetEntry(v1, T::DailyRecharge), nullptr);
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return Store()->GetIsOpen(v1); })) << "its State again";
  CommonNewActivityCtrl::Instance->SendActivityProtocol(v1, 0);
  ASSERT_TRUE(RunUntil([&] { return Store()->GetEntry(v1, T::ChargeTurnTable) != nullptr; }));
  EXPECT_EQ(Store()->GetEntry(v1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>()->surplusCount, 5)
      << "the devserver kept the good record";
  relayout();
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView1) != nullptr; }));
}

// /dev/festival opens a host view by name with its development records and closes it again.
TEST_F(FestivalWorld, TheDevelopmentControlOpensAndClosesAHostView) {
  using T = CommonNewActivityData::CommonTabType;
  ASSERT_TRUE(EnterWorld({.account = "festival4"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  const std::string v1 = ViewName::CommonNewActivityView1;
  Advance(0.5);
  EXPECT_FALSE(Store()->GetIsOpen(v1)) << "the default section opens nothing";
  const auto festival = [&](const nlohmann::json& fields) {
    return Control("/dev/festival?account=festival4&fields=" + HttpClient::UrlEncode(fields.dump()));
  };
  EXPECT_EQ(festival({{"CommonNewActivityView1", {{"nState", 1}}}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return Store()->GetEntry(v1, T::ChargeTurnTable) != nullptr; }));
  EXPECT_TRUE(Store()->GetIsOpen(v1));
  EXPECT_EQ(Store()->GetOpenDay(v1), 1);
  EXPECT_EQ(Store()->GetEntry(v1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>()->surplusCount, 12);
  EXPECT_EQ(festival({{"CommonNewActivityView1", {{"nState", 0}}}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !Store()->GetIsOpen(v1); }));
  EXPECT_EQ(festival({{"CommonNewActivityView3", {{"nState", 1}}}}).rfind("error: ", 0), 0u) << "no message reaches it";
  EXPECT_EQ(festival({{"CommonNewActivityView1", {{"nState", "x"}}}}).rfind("error: ", 0), 0u);
}

}  // namespace
