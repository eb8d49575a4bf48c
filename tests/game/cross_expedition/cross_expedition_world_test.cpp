// The expedition hub end to end against the devserver with the cross-server scenario, on the
// coming Saturday: the HUD icon "63" opens the window, which asks for the match list and labels
// the three servers; the main-city area transmits the role into 346; the activity tab's three
// toggles with the weekend boss's dot; the totem's go hops the role into the totem scene on the
// cross server with the side panel, the hold window and the fight's notice; two broadcast lines;
// back home the storm-city tab draws the running siege and its go teleports the role into the
// castle, where the siege side panel opens and the left-view record hides the head icons.
#include <chrono>

#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/cross_expedition/cross_totem_tips_view.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/cross_expedition/cross_stormcity_left_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/cross_totem_left_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using ExpeditionWorld = WorldFixture;

std::string CrossScenario() {
  return test_paths::DevserverScenario("cross_server");
}

CrossExpeditionCtrl& Hub() { return *CrossExpeditionCtrl::Instance; }
CrossExpeditionView& Win() { return *Hub().GetView(); }
std::string LabelOf(const char* name) {
  auto* l = dynamic_cast<Label*>(Win().GetWidget(name));
  return l ? l->getString() : "";
}
bool ToggleShown(Tabbar* bar, int index) {
  auto* t = bar ? bar->GetToggleOfTab(index) : nullptr;
  return t && t->visible;
}

TEST_F(ExpeditionWorld, FromTheHudIconThroughTheTotemFightToTheSiege) {
  ASSERT_TRUE(EnterWorld({.account = "expedition1", .scenario = CrossScenario()})) << failure();
  const int home_scene = Scene::Instance->GetSceneId();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  // The coming Saturday: the weekend boss opens (the scenario's server opened long ago).
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const int weekday = TimeService::Instance->ServerWeekday(static_cast<double>(now));
  const int64_t offset = ((6 - weekday + 7) % 7) * 86400LL;
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(offset)), "ok 1");
  ASSERT_TRUE(Await([] { return CrossExpeditionData::IsCrossBossOpen(); })) << "Saturday";
  // The siege and village states came after the main role's information.
  ASSERT_TRUE(RunUntil([] { return Hub().data->IsStormcityOpen() && Hub().data->GetIsCrossVillageOpen(); }));

  // The HUD icon "63" opens the window on the continent tab, which asks for the match list.
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("63");
    return icon && icon->IsVisible();
  })) << "the hub's icon";
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("63")->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::crossexpedition_pelloq); }));
  EXPECT_EQ(Win().GetShowIndex(), TabIndex::crossexpedition_pelloq);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSDemonBossMatchInfoReq").empty(); }));
  // The first opening's labels come from the list the model held at load: the reply lands after,
  // so the window is opened once more to show it.
  ASSERT_TRUE(RunUntil([] { return Hub().data->GetMatchInfoData().size() == 3; })) << "the match reply";
  if (Win().GetShownMatchList().empty()) {
    Win().Close();
    ASSERT_TRUE(RunUntil([] { return Win().GetRootNode() == nullptr; }, 15));
    TapHud(*this, MainuiCtrl::Instance->GetUiIcon("63")->GetView()->TextureLayout());
    ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::crossexpedition_pelloq); }));
  }
  EXPECT_EQ(LabelOf("text_pelloq_server1"), "s1001");
  EXPECT_EQ(LabelOf("text_pelloq_server2"), "s1002");
  EXPECT_EQ(LabelOf("text_pelloq_server3"), "s1003");
  EXPECT_EQ(LabelOf("text_pelloq_server4"), Language::Instance->Text("Role", "ToExpect"));

  // The main-city area: 346, the role enters it and the window stays.
  Advance(0.5);
  Tap(Win().GetWidget("btn_main_city"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSTransmitSceneReq").empty(); }));
  EXPECT_EQ(Received("CSTransmitSceneReq")[0]["fields"].value("sceneId", 0), 346);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == 346 && InWorld(); }, 30)) << "scene 346";
  EXPECT_TRUE(Win().IsOpen());

  // The activity tab: three toggles, the weekend boss's dot.
  Tap(Win().GetMainTabbar()->GetToggleOfTab(TabIndex::crossexpedition_activity)->view.get());
  ASSERT_TRUE(RunUntil([] { return Win().GetActivityTabbar() != nullptr; }));
  Tabbar* sub = Win().GetActivityTabbar();
  EXPECT_TRUE(ToggleShown(sub, CrossActivityType::KillBoss));
  EXPECT_TRUE(ToggleShown(sub, CrossActivityType::CrossTotem));
  EXPECT_TRUE(ToggleShown(sub, CrossActivityType::CrossBoss));
  ASSERT_TRUE(RunUntil([] { return Win().GetActivityTabbar()->GetRemindByIndex(CrossActivityType::CrossBoss); }));

  // The totem's go: the request, the hop into the totem scene on the cross server, the side
  // panel, the hold window and the ready notice.
  Tap(sub->GetToggleOfTab(CrossActivityType::CrossTotem)->view.get());
  ASSERT_TRUE(RunUntil([] { return Win().GetCurActivity() == CrossActivityType::CrossTotem; }));
  Tap(Win().GetWidget("btn_ca_go"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCrossTotemReq").empty(); }));
  EXPECT_EQ(Received("CSCrossTotemReq")[0]["fields"].value("nType", 0), 1);
  ASSERT_TRUE(RunUntil([&] {
    return LoginCrossCtrl::Instance->IsInCrossServer() && CrossExpeditionData::IsCrossTotemFuBen(Scene::Instance->GetSceneId()) && InWorld();
  }, 40)) << "the totem scene on the cross server";
  ASSERT_TRUE(RunUntil([] { return FubenCtrl::Instance->crossTotemLeftView->IsOpen() && Hub().GetTotemTipsView()->IsOpen(); }))
      << "the side panel and the hold window";
  ASSERT_TRUE(RunUntil([] { return Hub().data->GetCrossTotemEndStamp() > 0; })) << "the fight's end";
  const auto notice = Hub().data->GetTotemCountDownStr();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->rfind(Language::Instance->FormatAt({"CrossExpedition", "TotemCountDown", int64_t{1}}, "").substr(0, 6), 0), 0u)
      << *notice;

  // A totem taken: two broadcast lines.
  const size_t lines = SystemHint::Instance->GetHistory().size();
  ASSERT_TRUE(SendMsg("SCCrossTotemInfo", {{"msgType", 4}, {"holdTotemInfo", {{"server", 1003}, {"count", 2}}}}));
  ASSERT_TRUE(RunUntil([&] { return SystemHint::Instance->GetHistory().size() >= lines + 2; }));
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().first, SystemHint::Broadcast);

  // Home through the hop; the storm-city tab draws the running siege and its go teleports the
  // role into the castle, where the side panel opens.
  ASSERT_EQ(Control("/dev/transmit?account=expedition1&target=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !LoginCrossCtrl::Instance->IsInCrossServer() && InWorld(); }, 40)) << "home";
  EXPECT_TRUE(RunUntil([] { return !Hub().GetTotemTipsView()->IsOpen(); })) << "the hold window goes with the totem scene";
  (void)home_scene;
  ViewManager::Instance->Open(ViewName::CrossExpeditionView, TabIndex::crossexpedition_stormcity);
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::crossexpedition_stormcity); }));
  ASSERT_TRUE(RunUntil([] {
    const auto* rec = Hub().data->GetCrossGuildHcWarViewInfo();
    return rec && rec->fightStatus == CrossExpeditionData::FightStatus::FIGHT && Win().GetWidget("img_sc_fight_line1")->isVisible();
  })) << "FIGHT " << (Hub().data->GetCrossGuildHcWarViewInfo() ? Hub().data->GetCrossGuildHcWarViewInfo()->fightStatus : -1) << " "
         << Received("CSCrossGuildHcWarReq").size() << " " << Win().GetShowIndex() << " " << Scene::Instance->GetSceneId();
  Advance(0.5);
  Tap(Win().GetWidget("btn_sc_go"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCommonTelePort").empty(); })) << "the activity teleport " << Win().IsOpen();
  EXPECT_EQ(Received("CSCommonTelePort").back()["fields"].value("param_value_2", 0), 497);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == 497 && InWorld(); }, 30)) << "the castle " << Scene::Instance->GetSceneId() << Received("CSCommonTelePort").dump();
  EXPECT_FALSE(Win().IsOpen()) << Win().GetShowIndex();
  ASSERT_TRUE(RunUntil([] { return Hub().GetStormcityLeftView()->IsOpen(); })) << "the siege side panel";
  ASSERT_TRUE(SendMsg("SCCrossGuildHcWarLeftViewInfo", {{"guildName", "风云行会"}, {"serverId", 1002}, {"point", 300}, {"endTime", 0}}));
  ASSERT_TRUE(RunUntil([] { return Hub().data->GetCrossGuildHcWarLeftViewInfo() != nullptr; }));
  EXPECT_TRUE(FubenCtrl::Instance->GetData()->IsInCrossCityWarMap())
      << "the head icons hide " << Scene::Instance->GetSceneId() << " " << Hub().data->IsStormcityOpen() << " "
      << CrossExpeditionData::IsGcWarSceneId() << " " << Hub().GetStormcityLeftView()->IsOpen();
}

}  // namespace
