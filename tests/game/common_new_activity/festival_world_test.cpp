// The festival controller in the whole program against the devserver: a request through the
// road reaches the server, the trailer period follows the server's clock in the server's zone,
// and a reconnection resets the store with the trailer still shown; the host window opens by
// name with its tabs, title and remaining time (pictured), a tap selects a tab, and a reopen
// within the release delay finds it as it was; the children's-day dungeon closes it only while
// it shows that festival.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "runtime/view/view_manager.h"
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
  Advance(1.5);
  EXPECT_EQ(RichOf(window.GetWidget("rich_common_remTime")).rfind("活动剩余：2天23时59分", 0), 0u)
      << RichOf(window.GetWidget("rich_common_remTime"));

  // A tap on tab 2 selects it: its description shows; the recharge wheel's tab asks nothing more.
  const size_t requests = Received("CSReqBackstageActTenOp").size();
  Tap(window.GetTabbar()->GetToggleOfTab(2)->view.get());
  ASSERT_TRUE(RunUntil([&] { return window.GetTabIndex() == 2; }));
  EXPECT_EQ(dynamic_cast<Label*>(window.GetWidget("lab_common_tips"))->getString(),
            Store()->GetChangeTabDec(v1)->at(1));
  Advance(0.5);
  EXPECT_EQ(Received("CSReqBackstageActTenOp").size(), requests);

  auto file = std::filesystem::path(::testing::TempDir()) / "festival_view_1.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "festival_view_1.png";
  // Drawn in software for this one frame only: the full-screen frame is slow to fill.
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  Director::Instance->SetRenderer(CreateRenderer(RenderKind::Headless));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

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

}  // namespace
