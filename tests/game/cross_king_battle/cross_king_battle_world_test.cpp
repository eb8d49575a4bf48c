// The arena against the devserver on the world fixture, with the cross-server scenario: the arena
// icon with the battlefield's open label, a match that hops into the arena scene on the cross
// server (the transfer screen, the arena's entrance and HUD column, the exit button, the rival's
// offline countdown), the exit that brings the role home, and the battlefield column at home; and
// a whole match walked from the arena icon through the fight's screens to the return home; the
// battlefield's call answered by its teleport, and the creator battle's result; the
// three-versus-three scene entered on the cross server, with its team HP window; the match
// history from the match tab's history button; a purchase in the score shop tab.
#include <gtest/gtest.h>


#include "app/client_app.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_count_down_view.h"
#include "game/cross_king_battle/cross_king_battle_creator_result_view.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/cross_king_battle/cross_king_battle_history_view.h"
#include "game/cross_king_battle/cross_king_battle_loading_view.h"
#include "game/cross_king_battle/cross_king_battle_result_view.h"
#include "game/cross_king_battle/cross_king_battle_top_view.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/cross_king_battle/role_info_render.h"
#include "game/cross_king_battle/three_vs_battle_view.h"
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
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/progress_bar.h"
#include "support/world/world_arena.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using CrossKingBattleWorld = WorldFixture;

std::string CrossScenario() {
  return test_paths::DevserverScenario("cross_server");
}

CrossKingBattleCtrl& King() { return *CrossKingBattleCtrl::Instance; }
MainuiView& Hud() { return *MainuiCtrl::Instance->GetView(); }
bool ChatShown() { return Hud().GetChat()->GetNeedAnimUiLayoutNotStopAnim()->isVisible(); }
bool TopRightShown() { return Hud().GetSmallparts()->GetTopRightLayout()->isVisible(); }
bool TaskShown() { return Hud().GetTask()->GetMainuiTaskSyLayout()->isVisible(); }
bool Shown(Node* n) { return n && n->isVisible(); }
size_t ReceivedReqs(const nlohmann::json& received, int op_type) {
  size_t n = 0;
  for (const auto& r : received) n += r["fields"].value("opType", -1) == op_type;
  return n;
}
std::string RichShown(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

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

  // Once the modal entrance and count-down are over, the exit button's OK leaves the arena: code
  // 3, the hop home.
  ASSERT_TRUE(RunUntil([] {
    return !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleLoading) &&
           !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleCountDown);
  }, 40));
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

TEST_F(CrossKingBattleWorld, AWholeMatchFromTheArenaIconToTheReturnHome) {
  ASSERT_TRUE(EnterWorld({.account = "arena2", .scenario = CrossScenario()})) << failure();
  const int home_scene = Scene::Instance->GetSceneId();
  // The scenario's role has the battle power of the top area (a million), once its attributes
  // have come after the arrival in the world.
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER) >= 1000000; }))
      << RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  // The new role's popups float above the windows: the better helmet's quick wear, left alone,
  // wears it; the bounty's panel is put away.
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");

  // The arena icon opens the arena window at its match tab, with the devserver's record.
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("165");
    return icon && icon->IsVisible();
  }));
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("165")->GetView()->TextureLayout());
  CrossKingBattleView& arena = *King().GetView();
  ASSERT_TRUE(RunUntil([&] {
    return arena.IsOpen() && arena.IsLoadedIndex(TabIndex::cross_king_battle_match) &&
           RichShown(arena.GetWidget("rich_score_1")).find("1200") != std::string::npos;
  })) << "the match tab with the record";
  EXPECT_EQ(arena.GetShowIndex(), TabIndex::cross_king_battle_match);
  ASSERT_TRUE(RunUntil([&] {
    return ReceivedReqs(Received("CSBattlefieldReq"), 1) >= 1 &&
           ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_PERSONAL_INFO) >= 1;
  }));
  EXPECT_NE(RichShown(arena.GetWidget("rich_rank_1")).find("3"), std::string::npos);
  EXPECT_NE(RichShown(arena.GetWidget("rich_rank_2")).find(Language::Instance->Text("CrossKingBattle", "NoRanking")),
            std::string::npos);

  // The top area's button asks at once; the answer turns it to the cancel and locks the others.
  auto button = [&](int area) { return dynamic_cast<Button*>(arena.GetWidget("btn_match_" + std::to_string(area))); };
  ASSERT_TRUE(button(3)->isEnabled());
  Tap(button(3));
  ASSERT_TRUE(RunUntil([] { return King().GetData()->GetMatchIndex() == 3; })) << "the match answer";
  ASSERT_TRUE(RunUntil([&] { return button(3)->getNormalTexturePath() == "res/xui/cross_king_battle/btn_cancel_match.png"; }));
  EXPECT_FALSE(button(1)->isEnabled());
  EXPECT_FALSE(button(2)->isEnabled());
  EXPECT_TRUE(button(3)->isEnabled());
  EXPECT_EQ(ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_MATCH_GAME), 1u);

  // The hop: the arena window closes (its cancel meets the closed connection), the transfer
  // screen fills its bar in a second and shows the way in for the hop's 5 s.
  CrossKingBattleEnterExitCrossView* screen = King().GetEnterExitCrossView();
  ASSERT_TRUE(RunUntil([&] { return screen->IsOpen(); })) << "the transfer screen";
  EXPECT_FALSE(arena.IsOpen());
  EXPECT_EQ(screen->GetShowType(), 1);
  EXPECT_EQ(dynamic_cast<Label*>(screen->GetWidget("lbl_tip"))->getString(),
            Language::Instance->Text("CrossKingBattle", "EnterCenterServer"));
  EXPECT_TRUE(LogHas("CSCrossKingBattleReq not sent: not connected"));
  Advance(1.2);
  EXPECT_FLOAT_EQ(screen->GetBar()->GetCurPercent(), 100);
  Advance(3.3);
  EXPECT_TRUE(screen->IsOpen());

  // On the cross server: the entrance, the count-down, then the timer bar.
  ASSERT_TRUE(RunUntil([] { return King().IsInKingBattleScene(); }, 40)) << "the arena scene";
  CrossKingBattleLoadingView& loading = *King().GetLoadingView();
  ASSERT_TRUE(RunUntil([&] { return loading.IsOpen() && loading.IsLoaded(); }));
  ASSERT_TRUE(RunUntil([&] { return !loading.IsOpen(); }, 40)) << "the entrance's 5 s";
  CrossKingBattleCountDownView& count_down = *King().GetCountDownView();
  std::vector<int> counts;
  bool started = false;
  ASSERT_TRUE(RunUntil([&] {
    if (NumberBar* n = count_down.GetNumber(); n && n->GetView()->isVisible() && !n->GetText().empty())
      if (counts.empty() || counts.back() != std::stoi(n->GetText())) counts.push_back(std::stoi(n->GetText()));
    started = started || Shown(count_down.GetStartImage());
    return !count_down.IsOpen();
  }, 40)) << "the count-down";
  ASSERT_FALSE(counts.empty());
  // The rival's end came with the cross login, about when the entrance began: about 5 s are
  // left. Each second shows the seconds to the start by the server's clock, which the client
  // follows as the devserver's time messages come (a late one may skip a number).
  EXPECT_GE(counts.front(), 4);
  EXPECT_LE(counts.front(), 6);
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_LT(counts[i], counts[i - 1]);
  EXPECT_GE(counts.back(), 1);
  EXPECT_TRUE(started) << "the start image";
  CrossKingBattleTopView& top = *King().GetTopView();
  ASSERT_TRUE(RunUntil([&] { return top.IsOpen() && !top.GetTimeText().empty(); })) << "the timer bar";

  // The result from the devserver: the timer bar goes, the result shows the winner and both
  // fighters, the rival's marked-up name as text.
  ASSERT_TRUE(SendMsg("SCCrossKingBattleMatchInfo",
                      {{"match_info", {{"sctype", 3}, {"result", 1}, {"job", 2}, {"targetName", "{link;x;y}"}}}}));
  CrossKingBattleResultView& result = *King().GetResultView();
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && result.IsLoaded() && result.GetRightCards().size() == 1; }));
  EXPECT_FALSE(top.IsOpen());
  EXPECT_TRUE(Shown(result.GetWidget("img_winner_flag_left")));
  EXPECT_FALSE(Shown(result.GetWidget("img_winner_flag_right")));
  EXPECT_EQ(result.GetLeftCards().size(), 1u);
  EXPECT_EQ(RichShown(result.GetRightCards()[0]->node_t_list.at("rich_name").get()), "{link;x;y}");

  // Left alone it asks to leave 10 s later, once; the devserver sends the role home.
  Advance(8);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_EXIT_SCENE), 0u);
  ASSERT_TRUE(RunUntil([&] { return ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_EXIT_SCENE) == 1; }))
      << "the exit request";
  EXPECT_FALSE(result.IsOpen());
  ASSERT_TRUE(RunUntil([&] { return screen->IsOpen() && screen->GetShowType() == 2; })) << "the transfer screen home";
  EXPECT_EQ(dynamic_cast<Label*>(screen->GetWidget("lbl_tip"))->getString(),
            Language::Instance->Text("CrossKingBattle", "ExitCenterServer"));
  ASSERT_TRUE(RunUntil([&] {
    return !LoginCrossCtrl::Instance->IsInCrossServer() && Scene::Instance->GetSceneId() == home_scene && InWorld() && !screen->IsOpen();
  }, 40)) << "home again";
  EXPECT_FALSE(King().IsKingBattleLayout());
  EXPECT_TRUE(ChatShown());
  EXPECT_TRUE(TopRightShown());
  EXPECT_TRUE(TaskShown());
  EXPECT_FALSE(Shown(King().GetExitButton()));
  EXPECT_EQ(ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_EXIT_SCENE), 1u);
  EXPECT_EQ(ReceivedReqs(Received("CSCrossKingBattleReq"), CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME), 0u)
      << "the cancel of the hop never reached the server";
}

TEST_F(CrossKingBattleWorld, TheBattlefieldCallTeleportsToItsEntryAndTheCreatorResultStaysUntilItsConfirm) {
  ASSERT_TRUE(EnterWorld({.account = "arena_calls", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("165");
    return icon && icon->IsVisible();
  }));
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("165")->GetView()->TextureLayout());
  CrossKingBattleView& arena = *King().GetView();
  ASSERT_TRUE(RunUntil([&] { return arena.IsOpen() && arena.IsLoaded(); })) << "the arena window";

  ASSERT_TRUE(SendMsg("SCBattlefieldAlert", {{"nState", 1}}));
  ASSERT_TRUE(RunUntil([&] { return arena.GetBattlefieldAlert() && arena.GetBattlefieldAlert()->IsOpen() &&
                                    arena.GetBattlefieldAlert()->IsLoaded(); })) << "the battlefield call";
  Alert& dialog = *arena.GetBattlefieldAlert();
  EXPECT_EQ(dialog.GetLableString(), Language::Instance->Text("CrossKingBattle", "AttlefieldShowAlert"));
  Step();
  Tap(dialog.GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([this] { return Scene::Instance->GetSceneId() == 2 && InWorld(); }, 40)) << "the role in scene 2";
  EXPECT_FALSE(dialog.IsOpen());

  // The creator battle's result, pushed with equal camps: the win's look until its confirm.
  ASSERT_TRUE(SendMsg("SCCreatorBattleResultInfo", {{"nMyCamp", 2}, {"nWinCamp", 2}}));
  auto* result = dynamic_cast<CrossKingBattleCreatorResultView*>(ViewManager::Instance->GetView(ViewName::CreatorResultView));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(RunUntil([&] { return result->IsOpen() && result->IsLoaded() && result->GetRewardList(); })) << "the result window";
  Step();
  EXPECT_TRUE(result->ShowsWin());
  Advance(3);
  EXPECT_TRUE(result->IsOpen()) << "no automatic close";
  Tap(result->GetWidget("btn_creator_confirm"));
  ASSERT_TRUE(RunUntil([&] { return !result->IsOpen(); }));
}

TEST_F(CrossKingBattleWorld, TheHistoryButtonShowsTheDevserversFights) {
  ASSERT_TRUE(EnterWorld({.account = "arenahist", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("165");
    return icon && icon->IsVisible();
  }));
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("165")->GetView()->TextureLayout());
  CrossKingBattleView& arena = *King().GetView();
  ASSERT_TRUE(RunUntil([&] { return arena.IsOpen() && arena.IsLoadedIndex(TabIndex::cross_king_battle_match) && arena.GetWidget("btn_history"); }));
  ASSERT_TRUE(RunUntil([] { return King().GetData()->GetMyHistoryList().size() == 2; })) << "the arena record";
  Step();
  Tap(arena.GetWidget("btn_history"));
  auto* history = dynamic_cast<CrossKingBattleHistoryView*>(ViewManager::Instance->GetView(ViewName::CrossKingBattleHistory));
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(RunUntil([&] { return history->IsOpen() && history->GetList() && history->GetList()->GetItemAt(2); })) << "the history";
  EXPECT_EQ(history->GetList()->GetCount(), 2);
  auto* lost = dynamic_cast<CrossKingBattleHistoryItemRender*>(history->GetList()->GetItemAt(2));
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->image()->getTexturePath(), CrossKingBattleHistoryItemRender::ResultImage(0));
  EXPECT_NE(RichShown(lost->line()).find(Language::Instance->TextAt({"CrossKingBattle", "AreaNameList", 2})), std::string::npos)
      << RichShown(lost->line());
}

// The ranking-reward tab from the window's strip asks for the top area's ranking, in which the
// cross-server scenario lists nobody: every rank stands vacant with its band's reward. The third
// area tab asks for area 1, whose three players fill its first ranks (a name with markup shown as
// the player wrote it).
TEST_F(CrossKingBattleWorld, TheRankingRewardTabShowsTheDevserversRankingOfTheChosenArea) {
  ASSERT_TRUE(EnterWorld({.account = "arenarank", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *King().GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_king_rank)->view.get());
  auto name_at = [&](int rank) {
    BaseRender* row = arena.GetRankList() ? arena.GetRankList()->GetItemAt(rank) : nullptr;
    return row ? RichShown(dynamic_cast<RichText*>(row->node_t_list.at("rich_rank_name").get())) : std::string("-");
  };
  ASSERT_TRUE(RunUntil([&] { return arena.GetRankList() && arena.GetRankList()->GetCount() > 3; })) << "area 3's ranking";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(name_at(1), Language::Instance->Text("WangChengZhengBa", "NoPost"));
  auto* first = dynamic_cast<CrossRankingRewardRender*>(arena.GetRankList()->GetItemAt(1));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetAwardList()->GetDataList().empty()) << "a vacant rank shows its band's reward";

  Tap(arena.GetRankTabbar()->GetToggleOfTab(3)->view.get());
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSCrossKingBattleReq"))
      if (r["fields"].value("opType", 0) == 1 && r["fields"].value("index", 0) == 1) return true;
    return false;
  })) << "area 1 asked for";
  ASSERT_TRUE(RunUntil([&] { return name_at(1) == "竞技高手甲"; })) << "area 1's ranking shown: " << name_at(1);
  EXPECT_EQ(name_at(2), "{color;ff0000;红名}");
}

// The role of the cross-server scenario holds 350 arena shop score; the shop's first row sells
// item 561 at 100 without a limit.
TEST_F(CrossKingBattleWorld, TheScoreShopBuysTwoOfThreeAndTheAnswerLowersTheHolding) {
  ASSERT_TRUE(EnterWorld({.account = "arenashop", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE) == 350; }));
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *King().GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_king_shop)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_king_shop) && arena.GetShopSelectRow(); })) << "the shop tab";
  Step();
  EXPECT_EQ(arena.GetShopSelectRow()->id, 601);
  EXPECT_EQ(arena.GetShopLimit(), 3);
  Tap(arena.GetWidget("btn_plus"));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(arena.GetShopNum(), 2);
  Tap(arena.GetWidget("btn_buy"));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE) == 150; }, 20))
      << "the purchase answer";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(arena.GetShopSelectRow()->id, 601) << "the row stays chosen";
  EXPECT_EQ(arena.GetShopLimit(), 1);
  EXPECT_EQ(arena.GetShopNum(), 1);
  auto* have = dynamic_cast<Label*>(arena.GetWidget("lbl_have_price"));
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(have->getString(), "150");
  size_t sent = 0;
  for (const auto& r : Received("CSBuyItemFromStore")) {
    const auto& f = r["fields"];
    sent += f.value("buy_id", 0) == 601 && f.value("buy_count", 0) == 2 && f.value("item_id", 0) == 561;
  }
  EXPECT_EQ(sent, 1u);
}

TEST_F(CrossKingBattleWorld, TheThreeVersusThreeSceneOpensTheTeamHpWindowAndSendsNothingOnItsExit) {
  ASSERT_TRUE(EnterWorld({.account = "arena3v3", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  // A match takes the role to the cross server; there the scene control starts scene 1500.
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_MATCH_GAME, 3);
  ASSERT_TRUE(RunUntil([] { return King().IsInKingBattleScene(); }, 40)) << "the arena scene on the cross server";
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleLoading); }, 40));
  EXPECT_EQ(Control("/dev/scene?account=arena3v3&scene=1500"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return King().IsIn3v3Scene() && Scene::Instance->GetSceneId() == 1500; }, 40)) << "scene 1500";
  EXPECT_TRUE(LoginCrossCtrl::Instance->IsInCrossServer());
  EXPECT_TRUE(Shown(King().GetExitButton()));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossKingBattleLoading)) << "the loading bar runs";
  EXPECT_EQ(King().GetData()->GetTVTCountDownTotalTime(), 0);
  EXPECT_EQ(King().GetData()->GetTVTMatchRestlt(), -1);

  // The bar's end opens the HP window: six full bars, covers hidden; no count-down, no top bar.
  ThreeVsBattleView& hp = *King().GetBattleHpView();
  ASSERT_TRUE(RunUntil([&] { return hp.IsOpen() && hp.IsLoaded() && hp.GetSlot(ThreeVsBattleView::kSlots); }, 40)) << "the HP window";
  for (int i = 1; i <= ThreeVsBattleView::kSlots; ++i) {
    TvTPlayerHpRender* slot = hp.GetSlot(i);
    ASSERT_NE(slot, nullptr) << i;
    EXPECT_FLOAT_EQ(slot->bar()->getPercent(), 100) << i;
    EXPECT_FALSE(slot->cover()->isVisible()) << i;
    EXPECT_FALSE(slot->offline()->isVisible()) << i;
  }
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleCountDown); }));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossKingBattleTop));

  // The exit button's OK asks nothing of the server.
  ASSERT_TRUE(Sync());
  const size_t exits = ReceivedReqs(Received("CSCrossKingBattleReq"), 3);
  Tap(King().GetExitButton());
  ASSERT_TRUE(RunUntil([] { return King().GetExitAlert() && King().GetExitAlert()->IsOpen(); }));
  Step();
  Tap(King().GetExitAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([] { return !King().GetExitAlert()->IsOpen(); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(ReceivedReqs(Received("CSCrossKingBattleReq"), 3), exits);
  EXPECT_TRUE(King().IsIn3v3Scene());

  // Another scene closes the HP window.
  EXPECT_EQ(Control("/dev/scene?account=arena3v3&scene=" + std::to_string(CrossKingBattleData::GetKingBattleSceneId())), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !King().IsIn3v3Scene() && !hp.IsOpen(); }, 40)) << "the HP window closes";
}

}  // namespace
