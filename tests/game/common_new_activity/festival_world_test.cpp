// The festival controller in the whole program against the devserver: a request through the
// road reaches the server, the trailer period follows the server's clock in the server's zone,
// and a reconnection resets the store with the trailer still shown.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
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
  ~FestivalWorld() override { festival_host_views::Clear(); }
  static CommonNewActivityData* Store() { return CommonNewActivityData::Instance; }
};

TEST_F(FestivalWorld, ARequestReachesTheServerAndTheTrailerFollowsTheServersClockThroughAReconnection) {
  const std::string scenario = R"({"clock":{"zone_offset":)" + std::to_string(kZone) + "}}";
  ASSERT_TRUE(EnterWorld({.account = "festival1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_NE(CommonNewActivityCtrl::Instance, nullptr);

  // Host window 1's request row, as the festival tables install it.
  festival_host_views::SetRequest(1, {FestivalSenderOf(1), {}});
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

}  // namespace
