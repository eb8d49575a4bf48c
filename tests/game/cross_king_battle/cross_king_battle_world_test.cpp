// The arena against the devserver on the world fixture, with the cross-server scenario: the arena
// icon with the battlefield's open label, a match that hops into the arena scene on the cross
// server (the transfer screen, the arena's entrance and HUD column, the exit button, the rival's
// offline countdown), the exit that brings the role home, and the battlefield column at home.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/client_app.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using CrossKingBattleWorld = WorldFixture;

std::string CrossScenario() {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/../tools/devserver/scenarios/cross_server.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

CrossKingBattleCtrl& King() { return *CrossKingBattleCtrl::Instance; }
MainuiView& Hud() { return *MainuiCtrl::Instance->GetView(); }
bool ChatShown() { return Hud().GetChat()->GetNeedAnimUiLayoutNotStopAnim()->isVisible(); }
bool TopRightShown() { return Hud().GetSmallparts()->GetTopRightLayout()->isVisible(); }
bool TaskShown() { return Hud().GetTask()->GetMainuiTaskSyLayout()->isVisible(); }
bool Shown(Node* n) { return n && n->isVisible(); }

TEST_F(CrossKingBattleWorld, AMatchHopsIntoTheArenaAndItsExitBringsTheRoleHome) {
  ASSERT_TRUE(EnterWorld({.account = "arena1", .scenario = CrossScenario()})) << failure();
  const int home_scene = Scene::Instance->GetSceneId();
  // The arena's icon shows with the battlefield activity's open label.
  const std::string open_text = Language::Instance->Text("Fuben", "IsOpen");
  ASSERT_TRUE(RunUntil([&] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("165");
    return icon && icon->IsVisible() && icon->GetTimeStr() && icon->GetTimeStr()->getString() == open_text;
  })) << "the arena icon and its label";
  EXPECT_TRUE(King().GetData()->IsOpen());
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());

  // The match request: the answer sets the area, then the devserver moves the role.
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_MATCH_GAME, 3);
  ASSERT_TRUE(RunUntil([] { return King().GetData()->GetMatchIndex() == 3; })) << "the match answer";
  CrossKingBattleEnterExitCrossView* screen = King().GetEnterExitCrossView();
  ASSERT_TRUE(RunUntil([&] { return screen->IsOpen(); })) << "the transfer screen";
  EXPECT_EQ(screen->GetShowType(), 1);
  Advance(4.5);
  EXPECT_TRUE(screen->IsOpen()) << "it stays for the hop's 5 s";
  ASSERT_TRUE(RunUntil([] { return King().IsInKingBattleScene(); }, 40)) << "the arena scene loads on the cross server";
  EXPECT_TRUE(LoginCrossCtrl::Instance->IsInCrossServer());
  EXPECT_EQ(Scene::Instance->GetSceneId(), CrossKingBattleData::GetKingBattleSceneId());
  EXPECT_TRUE(King().IsMarsFightRest());
  EXPECT_EQ(King().GetData()->GetMatchIndex(), 0);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossKingBattleLoading));
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_FALSE(ChatShown());
  EXPECT_FALSE(TopRightShown());
  EXPECT_FALSE(TaskShown());
  EXPECT_TRUE(Shown(King().GetExitButton()));
  ASSERT_TRUE(RunUntil([] { return King().GetData()->GetPKEndTime() > 0; })) << "the rival's fight end";

  // The rival goes offline for 30 s: the panel counts.
  const int64_t offline = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 30;
  ASSERT_TRUE(SendMsg("SCCrossKingBattleOfflineTime", {{"off_line_time", offline}}));
  ASSERT_TRUE(RunUntil([] { return Shown(King().GetOffLinePanel()) && !King().GetOffLineLabel()->getString().empty(); }));

  // Once the modal entrance is over, the exit button's OK leaves the arena: code 3, the hop home.
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleLoading); }));
  Advance(0.5);
  Tap(King().GetExitButton());
  ASSERT_TRUE(RunUntil([] { return King().GetExitAlert() && King().GetExitAlert()->IsOpen(); }));
  Step();
  Tap(King().GetExitAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSCrossKingBattleReq"))
      if (r["fields"].value("opType", 0) == 3) return true;
    return false;
  })) << "the exit request";
  ASSERT_TRUE(RunUntil([&] { return screen->IsOpen() && screen->GetShowType() == 2; })) << "the transfer screen home";
  ASSERT_TRUE(RunUntil([&] {
    return !LoginCrossCtrl::Instance->IsInCrossServer() && Scene::Instance->GetSceneId() == home_scene && InWorld() && !screen->IsOpen();
  }, 40)) << "the role is back home where it left";
  EXPECT_FALSE(King().IsInKingBattleScene());
  EXPECT_FALSE(King().IsMarsFightRest());
  EXPECT_FALSE(King().IsKingBattleLayout());
  EXPECT_TRUE(ChatShown());
  EXPECT_TRUE(TopRightShown());
  EXPECT_TRUE(TaskShown());
  EXPECT_FALSE(Shown(King().GetExitButton()));
  EXPECT_FALSE(Shown(King().GetOffLinePanel()));

  // At home the battlefield state applies its column, and its end restores the HUD.
  ASSERT_TRUE(SendMsg("SCBattlefieldActInfo", {{"nCrossServerState", 1}, {"boss_state_list", {1, 2, 3}}}));
  ASSERT_TRUE(RunUntil([] { return King().IsBattlefieldLayout(); }));
  EXPECT_FALSE(ChatShown());
  EXPECT_TRUE(TopRightShown());
  EXPECT_TRUE(King().IsInBattlefieldScene());
  ASSERT_TRUE(SendMsg("SCBattlefieldActInfo", {{"nCrossServerState", 0}, {"boss_state_list", nlohmann::json::array()}}));
  ASSERT_TRUE(RunUntil([] { return !King().IsBattlefieldLayout(); }));
  EXPECT_TRUE(ChatShown());
  EXPECT_FALSE(King().IsInBattlefieldScene());
}

}  // namespace
