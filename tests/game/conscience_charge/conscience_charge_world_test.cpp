// The first-charge red packet against the devserver: the scenario's state follows the main role's
// information and raises the reminder; no player's road leads to the popup (the gate refuses it),
// so the test opens the window itself, and its claim reaches the devserver as the red-packet
// request of operation 2.
#include <gtest/gtest.h>

#include "game/conscience_charge/conscience_charge_data.h"
#include "game/conscience_charge/conscience_charge_view.h"
#include "game/common/view_def.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using ConscienceChargeWorld = WorldFixture;

TEST_F(ConscienceChargeWorld, TheStateArrivesAndTheClaimReachesTheServer) {
  ASSERT_TRUE(EnterWorld({.account = "redpacket1",
                          .scenario = R"({"conscience_charge": {"awardFlag": 1, "icon": 1, "conscienceCharge": 888}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::ConscienceCharge) == 1; })) << "the state told";
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::ConscienceChargeView)) << "the gate refuses it";

  // The window as the window manager knows it, opened by itself.
  auto* popup_ptr = dynamic_cast<ConscienceChargeView*>(ViewManager::Instance->GetView(ViewName::ConscienceChargeView));
  ASSERT_NE(popup_ptr, nullptr);
  ConscienceChargeView& popup = *popup_ptr;
  popup.Open();
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen() && popup.GetWidget("btn_receive") && ShownOnStage(popup.GetWidget("btn_receive")); }));
  EXPECT_NE(popup.GetWeapon(), nullptr) << "the amount told, the weapon shows";
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(popup.GetRealRootNode()) && still(popup.GetRootNode()); }));
  Tap(popup.GetWidget("btn_receive"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSRedPacketReq").size() == 1; }));
  EXPECT_EQ(Received("CSRedPacketReq")[0]["fields"]["opType"], 2);
  EXPECT_FALSE(popup.IsOpen());
}

}  // namespace
