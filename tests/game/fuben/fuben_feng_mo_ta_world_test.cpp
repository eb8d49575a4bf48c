// The demon-sealing tower on the devserver: a throw, the roll and its report, the next floor's
// record with the countdown that asks for the floor, the call confirm on an ordinary floor whose
// call is unused, and the exit that takes the role back out.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using FengMoTaWorld = WorldFixture;

constexpr int kTower = 77;

// The tower requests the devserver received, as (nType, nIndex).
std::vector<std::pair<int, int>> Ops(FengMoTaWorld& w) {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : w.Received("CSReqFengmoTaOp")) out.emplace_back(r["fields"]["nType"], r["fields"]["nIndex"]);
  return out;
}

bool AlertReady(Alert* a) { return a && a->IsOpen() && a->GetWidget("btn_alert_ok"); }

TEST_F(FengMoTaWorld, AThrowRollsClimbsAFloorAndTheExitLeavesTheTower) {
  ASSERT_TRUE(EnterWorld({.account = "fengmota1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const int home = Scene::Instance->GetSceneId();
  FubenFengMoTaView& panel = *FubenCtrl::Instance->fuben_left_feng_mo_ta;
  FubenCtrl::EnterFubenReq(kTower);
  ASSERT_TRUE(RunUntil([&] {
    return panel.IsOpen() && panel.GetViewType() == ViewType::MonsterTowerInfo && panel.GetWidget("btn_1") &&
           Scene::Instance->GetSceneId() == FuBen->at(kTower).sceneID;
  }));

  // Floor 1: the throw goes at once; the devserver's dice rolls and its face is reported 2.6 s on.
  Tap(panel.GetWidget("btn_1"));
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 1; }));
  EXPECT_EQ(Ops(*this)[0], std::make_pair(1, 0));
  ASSERT_TRUE(RunUntil([&] { return panel.IsRolling(); }));
  Advance(2.7);
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 2; }));
  EXPECT_EQ(Ops(*this)[1], std::make_pair(0, 3));

  // The record of floor 2 comes: after its 5 s countdown the panel asks for the floor.
  ASSERT_TRUE(RunUntil([&] { return panel.GetHandledFloor() == 2; }));
  Advance(5.2);
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 3; }));
  EXPECT_EQ(Ops(*this)[2], std::make_pair(2, 0));

  // On floor 7 with its call unused the throw asks first.
  const nlohmann::json floor7 = {{"info", {{"viewType", ViewType::MonsterTowerInfo}, {"openState", CommonLeftViewStatusType->flushView},
                                           {"params", {7, 1}}, {"otherParam", {0}}, {"remainTime", 600}}}};
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", floor7));
  ASSERT_TRUE(RunUntil([&] { return panel.GetHandledFloor() == 7; }));
  Tap(panel.GetWidget("btn_1"));
  ASSERT_TRUE(RunUntil([&] { return AlertReady(panel.GetCallAlert()); }));
  EXPECT_EQ(Ops(*this).size(), 3u);
  Tap(panel.GetCallAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return Ops(*this).size() == 4; }));
  EXPECT_EQ(Ops(*this)[3], std::make_pair(1, 0));

  // The exit asks, then the devserver closes the panel and takes the role back. The throw's roll
  // blocks the panel's buttons until its face is shown: the exit is tapped after it.
  ASSERT_TRUE(RunUntil([&] { return panel.IsRolling(); }));
  Advance(3);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsRolling(); }));
  Tap(panel.GetWidget("btn_1_1"));
  ASSERT_TRUE(RunUntil([&] { return AlertReady(panel.GetExitAlert()); }));
  Tap(panel.GetExitAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen() && Scene::Instance->GetSceneId() == home; }));
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["viewType"], ViewType::MonsterTowerInfo);
}

}  // namespace
