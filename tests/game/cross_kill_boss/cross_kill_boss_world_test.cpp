// The demon-boss instance end to end against the devserver with the cross-server scenario: the
// expedition window's activity tab with the demon boss selected opens the entry window with its
// four doors; door 1 hops the role into layer 1 on the cross server, where the entry window
// closes and the side panel takes the devserver's record; the inspire window asks a coin inspire
// and redraws with the answer; a pushed result counts down and sends the way home once, which
// brings the role home. Then the military track: the devserver's levels and tokens come into the
// model, the slot list shows the scenario's worn pieces, and a token material from /dev/give
// recounts both reminders.

#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "config/server/military_tables.h"
#include "game/bag/equip_data.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_come_on_view.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"
#include "game/cross_kill_boss/cross_kill_boss_result_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/tips/boss_tips2_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/military/military_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using KillBossWorld = WorldFixture;

std::string CrossScenario() {
  return test_paths::DevserverScenario("cross_server");
}

CrossExpeditionCtrl& Hub() { return *CrossExpeditionCtrl::Instance; }
CrossKillBossCtrl& KillBoss() { return *CrossKillBossCtrl::Instance; }
std::string LabelOf(XuiBaseView& v, const char* name) {
  auto* l = dynamic_cast<Label*>(v.GetWidget(name));
  return l ? l->getString() : "";
}

TEST_F(KillBossWorld, FromTheHubsGoButtonThroughALayerToTheWayHome) {
  ASSERT_TRUE(EnterWorld({.account = "killboss1", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  const int home_scene = Scene::Instance->GetSceneId();

  // The hub's icon, its activity tab with the demon boss, and the go button.
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("63");
    return icon && icon->IsVisible();
  })) << "the hub's icon";
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("63")->GetView()->TextureLayout());
  CrossExpeditionView& hub = *Hub().GetView();
  ASSERT_TRUE(RunUntil([&] { return hub.IsOpen() && hub.IsLoadedIndex(TabIndex::crossexpedition_pelloq); }));
  Tap(hub.GetMainTabbar()->GetToggleOfTab(TabIndex::crossexpedition_activity)->view.get());
  ASSERT_TRUE(RunUntil([&] { return hub.GetActivityTabbar() != nullptr && hub.GetWidget("btn_ca_go") != nullptr; }));
  if (hub.GetCurActivity() != CrossActivityType::KillBoss)
    Tap(hub.GetActivityTabbar()->GetToggleOfTab(CrossActivityType::KillBoss)->view.get());
  ASSERT_TRUE(RunUntil([&] { return hub.GetCurActivity() == CrossActivityType::KillBoss; }));
  Advance(0.5);
  Tap(hub.GetWidget("btn_ca_go"));
  CrossKillBossEnterView& enter = *KillBoss().GetEnterView();
  ASSERT_TRUE(RunUntil([&] { return enter.IsOpen() && enter.GetDoorList() && enter.GetDoorList()->GetItemAt(4); }))
      << "four doors";
  EXPECT_EQ(enter.GetDoorList()->GetDataList().size(), 4u);
  for (int door = 1; door <= 4; ++door) {
    auto* rich = enter.GetDoorList()->GetItemAt(door)->node_t_list.at("rich_score").as<RichText>();
    ASSERT_NE(rich, nullptr) << door;
  }
  EXPECT_NE(FuBenRender::ScoreText(410), "") << "layer 1's area row sets its points";

  // Door 1: (1, 1), the hop into layer 1 on the cross server, the entry window closes, the side
  // panel takes the devserver's record and the inspire counts come.
  Advance(0.5);
  Tap(enter.GetDoorList()->GetItemAt(1)->node_t_list.at("img_enter").get());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSDemonBossHandleReq").empty(); }));
  EXPECT_EQ(Received("CSDemonBossHandleReq")[0]["fields"].value("opType", 0), 1);
  EXPECT_EQ(Received("CSDemonBossHandleReq")[0]["fields"].value("param1", 0), 1);
  ASSERT_TRUE(RunUntil([] { return LoginCrossCtrl::Instance->IsInCrossServer() && Scene::Instance->GetSceneId() == 410; }, 40))
      << "layer 1 on the cross server";
  ASSERT_TRUE(RunUntil([&] { return InWorld() && !enter.IsOpen(); })) << "the entry window closes";
  // The hop's transfer screen lies over everything for its 5 s.
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::CrossKingBattleEnterExitCross); }, 30));
  ASSERT_TRUE(RunUntil([] { return KillBoss().data->HasLeftViewData(); })) << "the side panel's record";
  EXPECT_EQ(KillBoss().data->GetPersonalLeftViewData()->rank, 3);
  EXPECT_TRUE(KillBoss().data->IsCrossKillBossFuBen());
  EXPECT_EQ(KillBoss().data->GetMapLayer(), 1);

  // The inspire window at row 1's prices; a coin inspire raises the coin count and redraws.
  // The side panel's record brought the boss tips up over the scene, modal above the inspire
  // window: the player puts them away first.
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::BossTips2); })) << "the boss tips";
  TipsCtrl::Instance->GetBossTips2View()->Close();
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance->IsOpen(ViewName::BossTips2); })) << "the tips close";
  // The boss head bar shows its inspire button over a boss target, and the devserver's layer has
  // no boss: the window opens by its view name, as the button opens it.
  Node* inspire = MainuiCtrl::Instance->GetView()->GetHeadbar()->MonsterWidget("img_inspire_btn");
  ASSERT_TRUE(inspire && inspire->isVisible()) << "the inspire button is on in the layer's head bar";
  ViewManager::Instance->Open(ViewName::CrossKillBossComeOnView);
  CrossKillBossComeOnView& come_on = *KillBoss().GetComeOnView();
  ASSERT_TRUE(RunUntil([&] { return come_on.IsOpen() && LabelOf(come_on, "text_coin_price") == "50000"; }))
      << "row 1's prices: " << come_on.IsOpen() << " " << LabelOf(come_on, "text_coin_price");
  EXPECT_EQ(LabelOf(come_on, "text_gold_price"), "20");
  Advance(0.5);
  Tap(come_on.GetWidget("btn_inspire_coin"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSDemonBossHandleReq").size() == 2; })) << "the coin inspire " << come_on.IsOpen();
  EXPECT_EQ(Received("CSDemonBossHandleReq")[1]["fields"].value("param1", 0), 2);
  ASSERT_TRUE(RunUntil([] { return KillBoss().data->GetComeOnInfo() == std::make_pair(0, 1); }))
      << "the coin count " << KillBoss().data->GetComeOnInfo().second << Received("CSDemonBossHandleReq").dump();
  ASSERT_TRUE(RunUntil([&] { return LabelOf(come_on, "text_coin_price") == "100000"; }));
  EXPECT_EQ(LabelOf(come_on, "text_total"), Language::Instance->Format("CrossKillBoss", "HurtAdd2", 3));
  come_on.Close();

  // The result: 5, 4 ... and at 0 one way home; the role comes home.
  ASSERT_TRUE(SendMsg("SCDemonBossHandleResp",
                      {{"op_type", 6}, {"infoList", {{"awardIndex", 1}, {"awardSubIndex", 1}, {"totalStar", 9}, {"serverRank", 1}}}}));
  CrossKillBossResultView& result = *KillBoss().GetResultView();
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && result.GetWidget("btn_pass_sure") != nullptr; }));
  EXPECT_EQ(result.GetCount(), 5);
  ASSERT_TRUE(RunUntil([&] { return result.GetCount() == 4; }));
  ASSERT_TRUE(RunUntil([&] { return !result.IsOpen(); }, 20));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSWorldBossBackReq").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return !LoginCrossCtrl::Instance->IsInCrossServer() && InWorld() && Scene::Instance->GetSceneId() == home_scene; }, 40))
      << "home " << Scene::Instance->GetSceneId();
  EXPECT_EQ(Received("CSWorldBossBackReq").size(), 1u) << "one way home";
}

TEST_F(KillBossWorld, TheMilitaryStateComesFromTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "military1", .scenario = CrossScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  MilitaryData& model = *MilitaryCtrl::Instance->data;
  MilitaryCtrl::SendCSMilitaryAllReq(2);
  MilitaryCtrl::SendCSJunLingReq(2);
  ASSERT_TRUE(RunUntil([&] { return model.GetMilitaryEfLv(1) == 2 && model.GetJunLIngDataList().size() == 4; }))
      << Received("CSMilitaryAllReq").size() << " " << Received("CSJunLingEqReq").size() << " " << model.GetMilitaryEfLv(1) << " "
      << model.GetJunLIngDataList().size() << " " << static_cast<bool>(JungLingEquipCfg);
  // The scenario's pieces at the military positions: slots 1 to 3 at levels 1, 3 and 5.
  ASSERT_TRUE(RunUntil([] { return EquipData::Instance->GetGridData(EquipIndex::itMilitaryHelmetPos) != nullptr; }));
  model.SetMilitaryGridData();
  EXPECT_EQ(model.GetMilitaryEqList(1).strengthen_level, 1);
  EXPECT_EQ(model.GetMilitaryEqList(2).strengthen_level, 3);
  EXPECT_EQ(model.GetMilitaryEqList(3).strengthen_level, 5);
  for (int slot = 4; slot <= 10; ++slot) {
    EXPECT_FALSE(model.GetMilitaryEqList(slot).item) << slot;
    EXPECT_EQ(model.GetMilitaryEqList(slot).img_id, MilitaryData::MinEqId(slot)) << slot;
  }
  // A token's first level costs one token material, which the scenario's bag holds: both
  // reminders count; with the material gone they fall back to 0.
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::MilitaryJunLing) == 1; }));
  EXPECT_EQ(model.GetJunLingRemindNum(), 1);
  MilitaryCtrl::SendCSJunLingReq(1, 1);
  ASSERT_TRUE(RunUntil([&] { return model.GetJunLingLevel(1) == 1; })) << "token 1 activated";
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::MilitaryJunLing) == 0; }));
  EXPECT_EQ(model.GetJunLingRemindNum(), 0);
}

}  // namespace
