// The military points wheel against the devserver on the world fixture, with the cross-server
// scenario: from the arena icon through the arena window's military-rank page to the wheel; a
// spin asked, played to the devserver's position and claimed; the due gift claimed; the arena's
// military-rank dot following the count.
#include <gtest/gtest.h>

#include <cmath>

#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "game/military_turntable/military_turntable_data.h"
#include "game/military_turntable/military_turntable_renders.h"
#include "game/military_turntable/military_turntable_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_arena.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "runtime/ui/list_view.h"

namespace {

using MilitaryTurntableWorld = WorldFixture;

MilitaryTurntableView& Wheel() { return *MilitaryTurntableCtrl::Instance->GetView(); }
MilitaryTurntableData& Model() { return *MilitaryTurntableData::Instance; }
size_t Requests(const nlohmann::json& received, int type, int param) {
  size_t n = 0;
  for (const auto& r : received) n += r["fields"].value("nType", -1) == type && r["fields"].value("nParam1", -1) == param;
  return n;
}
MilitaryRewardRender* Gift(int index) { return dynamic_cast<MilitaryRewardRender*>(Wheel().GetGiftGrid()->GetCell(index - 1)); }

TEST_F(MilitaryTurntableWorld, AWheelSpunClaimedAndItsDueGiftTakenFromTheArenaPage) {
  ASSERT_TRUE(EnterWorld({.account = "wheel1", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank) && arena.GetWidget("btn_open_turntable"); }));
  Step();
  Tap(arena.GetWidget("btn_open_turntable"));

  // The opening asks for the state: 8 spins left, 500 points, the seven tasks.
  ASSERT_TRUE(RunUntil([] { return Wheel().IsOpen() && Wheel().IsLoaded() && Model().HasState(); })) << "the wheel";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(Received("CSMilitrayTurntableReq"), 0, 0), 1u);
  EXPECT_EQ(Model().GetRemineTimes(), 8);
  EXPECT_EQ(Model().GetMilitaryPoints(), 500);
  EXPECT_EQ(Model().GetSortMilitaryTaskList().size(), 7u);
  ASSERT_TRUE(RunUntil([] { return Wheel().GetTaskList() && Wheel().GetTaskList()->GetCount() == 7; }));
  const auto dot = [&] { return arena.GetTabbar()->GetRemindByIndex(TabIndex::cross_military_rank); };
  EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum() > 0, true) << "spins and points left, and a gift due";

  // A spin: {1, 1}; the devserver's first position is 3; the pointer stops there after 5 s and
  // the claim goes out once; its answer brings the button back.
  const float from = Wheel().GetPointer()->getRotation();
  Tap(Wheel().GetSpinButton());
  ASSERT_TRUE(RunUntil([] { return Model().IsActTurning(); })) << "the spin result";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(Received("CSMilitrayTurntableReq"), 1, 1), 1u);
  ASSERT_TRUE(RunUntil([] { return !Model().IsActTurning(); }, 30)) << "the claim's answer";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(Received("CSMilitrayTurntableReq"), 2, 1), 1u);
  EXPECT_FLOAT_EQ(std::fmod(Wheel().GetPointer()->getRotation(), 360.0f), 90);
  EXPECT_GT(Wheel().GetPointer()->getRotation() - from, 1800);
  EXPECT_EQ(Model().GetRemineTimes(), 7);
  EXPECT_EQ(Model().GetTotalTimes(), 13);
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<Widget*>(Wheel().GetSpinButton())->isTouchEnabled(); }));

  // The due gift (row 2): {3, 2}, then its cell shows the claimed mark.
  ASSERT_NE(Gift(2), nullptr);
  Tap(Gift(2)->claim_button());
  ASSERT_TRUE(RunUntil([] { return Gift(2)->claimed_mark()->isVisible(); })) << "the gift's answer";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(Received("CSMilitrayTurntableReq"), 3, 2), 1u);

  // The arena's military-rank dot follows the count: still spins and points left.
  EXPECT_EQ(dot(), CrossKingBattleData::GetCrossKingMilitaryNum() > 0);
}

}  // namespace
