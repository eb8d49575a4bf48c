// The expedition window over the real HUD and the shipped layout: the match list taken once, the
// activity sub-tabs by open day and weekday, the "boss" flush, the continent's second toggle, the
// storm-city and village go buttons, the reward-icon effect and the red dots.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "expedition_host.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/map_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// Drives the expedition window as a player would: opens it on a tab, clicks its widgets and checks
// labels, dots, hints and the requests that go out. Server messages fill the model before or
// during the opening, and what a page shows depends on whether it took its data at load or redraws
// on a message. Pages load over several frames, so a test waits for a widget of the page before
// touching it. The sent requests are cleared just before a step whose requests are counted.
class ExpeditionWindow : public ExpeditionHost {
 protected:
  ExpeditionWindow() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // Opening returns before the page is built, so a widget known to be on that page is awaited. A
  // failed ASSERT leaves this helper only, and the calling test runs on.
  void OpenAt(int tab, const char* widget) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossExpeditionView, tab));
    ASSERT_TRUE(RunUntil([&] { return window().IsOpen() && window().GetWidget(widget) != nullptr; }, 5)) << widget;
    RunFrames(3);
  }
  std::string LabelText(const char* name) {
    auto* l = dynamic_cast<Label*>(window().GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  // A missing bar, a missing toggle and a hidden one all read as not shown.
  bool ToggleShown(Tabbar* bar, int index) {
    auto* t = bar ? bar->GetToggleOfTab(index) : nullptr;
    return t && t->visible;
  }
  // Clicks the widget directly, without a touch position, then runs two frames so that the click's
  // effects reach the window.
  void Tap(const char* name) {
    auto* w = dynamic_cast<Widget*>(window().GetWidget(name));
    ASSERT_NE(w, nullptr) << name;
    w->simulateClick();
    RunFrames(2);
  }
  std::string LastHint() {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
};

TEST_F(ExpeditionWindow, OpeningAsksForTheMatchListAndTheLabelsKeepTheOneTakenAtLoad) {
  Send(SCDemonBossMatchInfoResp{{1001, 1002, 1003}});
  // The list is already in the model; clearing here shows that opening asks for it again all the
  // same.
  sink().ClearSent();
  OpenAt(TabIndex::crossexpedition_pelloq, "text_pelloq_server1");
  EXPECT_EQ(sink().Sent<CSDemonBossMatchInfoReq>().size(), 1u);
  EXPECT_EQ(LabelText("text_pelloq_server1"), "s1001");
  EXPECT_EQ(LabelText("text_pelloq_server3"), "s1003");
  // Three servers were matched, so the fourth place shows the placeholder text.
  EXPECT_EQ(LabelText("text_pelloq_server4"), Language::Instance->Text("Role", "ToExpect"));
  Send(SCDemonBossMatchInfoResp{{2001, 2002, 2003, 2004, 2005}});
  EXPECT_EQ(model().GetMatchInfoData().size(), 5u);
  EXPECT_EQ(LabelText("text_pelloq_server1"), "s1001") << "a later reply does not redraw";
  // The main-city area sends the transmit and the window stays.
  Tap("btn_main_city");
  ASSERT_EQ(sink().Sent<CSTransmitSceneReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSTransmitSceneReq>()[0].sceneId, 346);
  EXPECT_TRUE(window().IsOpen());
  // The activity tab takes at most four of the list taken at load.
  window().ChangeToIndex(TabIndex::crossexpedition_activity);
  ASSERT_TRUE(RunUntil([&] { return window().GetWidget("text_ca_server4") != nullptr; }, 5));
  RunFrames(2);
  // The model holds 2002 in this place by now, but the page uses the list taken when the window
  // loaded. That list has three entries, and here the fourth label is empty where the continent
  // page shows its placeholder.
  EXPECT_EQ(LabelText("text_ca_server2"), "s1002");
  EXPECT_EQ(LabelText("text_ca_server4"), "");
}

TEST_F(ExpeditionWindow, TheContinentsSecondToggleComesBackAfterAShortWhile) {
  OpenAt(TabIndex::crossexpedition_pelloq, "btn_main_city");
  Tabbar* bar = window().GetPelloqTabbar();
  ASSERT_NE(bar, nullptr);
  bar->SelectIndex(2);
  EXPECT_EQ(LastHint(), Language::Instance->Text("CrossExpedition", "ExpectTips"));
  // The refusal does not undo the choice at once: the toggle stays on 2 for a moment, and a timer
  // brings it back to 1.
  EXPECT_EQ(bar->GetCurSelectIndex(), 2);
  ASSERT_TRUE(RunUntil([&] { return bar->GetCurSelectIndex() == 1; }, 2));
}

// The kill-boss toggle is there in each case and is the one selected. Friday of day 5 separates
// the other two: the totem goes by the open day, the weekend boss needs the weekend as well.
TEST_F(ExpeditionWindow, ActivitySubTabsFollowTheOpenDayAndTheWeekend) {
  struct Case {
    const char* what;
    int weekday, day;
    bool totem, boss;
  } cases[] = {{"Wednesday of day 2", 3, 2, false, false}, {"Saturday of day 5", 6, 5, true, true}, {"Friday of day 5", 5, 5, true, false}};
  for (const Case& c : cases) {
    // The day is set before the opening, because the bar picks its toggles when it is built.
    SetDay(c.weekday, c.day);
    OpenAt(TabIndex::crossexpedition_activity, "rich_ca_desc");
    Tabbar* bar = window().GetActivityTabbar();
    ASSERT_NE(bar, nullptr) << c.what;
    EXPECT_TRUE(ToggleShown(bar, CrossActivityType::KillBoss)) << c.what;
    EXPECT_EQ(ToggleShown(bar, CrossActivityType::CrossTotem), c.totem) << c.what;
    EXPECT_EQ(ToggleShown(bar, CrossActivityType::CrossBoss), c.boss) << c.what;
    EXPECT_EQ(window().GetCurActivity(), CrossActivityType::KillBoss) << c.what;
    window().Close();
    // Released after its close delay: the next opening builds the bar anew.
    ASSERT_TRUE(RunUntil([&] { return window().GetRootNode() == nullptr; }, 10)) << c.what;
  }
}

TEST_F(ExpeditionWindow, TheBossKeySelectsTheWeekendBossOnlyOnceTheActivityPageExists) {
  SetDay(6, 5);
  // Setting the day sends no message, so the dot is recounted by hand.
  reminds().DoRemind(RemindName::CrossActivityBoss);
  OpenAt(TabIndex::crossexpedition_pelloq, "text_pelloq_server1");
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossActivityBoss), 1);
  // The continent page is showing and the activity bar does not exist yet. The key must then do
  // nothing, and above all not use up the first look.
  ViewManager::Instance->FlushView(ViewName::CrossExpeditionView, 0, "boss");
  RunFrames(3);
  EXPECT_TRUE(model().isFirstLogin1) << "no activity page yet";
  window().ChangeToIndex(TabIndex::crossexpedition_activity);
  ASSERT_TRUE(RunUntil([&] { return window().GetActivityTabbar() != nullptr; }, 5));
  RunFrames(2);
  // The dot is still on the main bar, since the early key left the flag alone.
  EXPECT_TRUE(window().GetMainTabbar()->GetRemindByIndex(TabIndex::crossexpedition_activity));
  ViewManager::Instance->FlushView(ViewName::CrossExpeditionView, 0, "boss");
  RunFrames(3);
  // With the bar in place the same key selects the boss. Selecting counts as looking: the flag
  // goes, the reminder drops to 0, and the dots on both bars follow some frames later.
  EXPECT_EQ(window().GetCurActivity(), CrossActivityType::CrossBoss);
  EXPECT_FALSE(model().isFirstLogin1);
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossActivityBoss), 0);
  RunFrames(2);
  EXPECT_FALSE(window().GetMainTabbar()->GetRemindByIndex(TabIndex::crossexpedition_activity));
  EXPECT_FALSE(window().GetActivityTabbar()->GetRemindByIndex(CrossActivityType::CrossBoss));
  EXPECT_FALSE(window().GetWidget("btn_ca_week_award")->isVisible());
  // The go button acts on the weekend boss and closes the window.
  sink().ClearSent();
  Tap("btn_ca_go");
  ASSERT_EQ(sink().Sent<CSEnterCrossVillageReq>().size(), 1u);
  // The weekend boss shares its request with the village; opType 1 marks the boss, and the
  // village's go button sends 0.
  EXPECT_EQ(sink().Sent<CSEnterCrossVillageReq>()[0].opType, 1);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(ExpeditionWindow, TheStormCityGoRefusesWhileClosedAndTeleportsWhileOpen) {
  OpenAt(TabIndex::crossexpedition_stormcity, "btn_sc_go");
  EXPECT_EQ(sink().Sent<CSCrossGuildHcWarReq>().size(), 1u) << "the view request";
  // The page's own view request is counted above and dropped here, so what follows comes from the
  // go button.
  sink().ClearSent();
  Tap("btn_sc_go");
  // While the siege is closed a click gives the hint, sends no teleport and leaves the window
  // open.
  EXPECT_EQ(LastHint(), Language::Instance->Text("WangChengZhengBa", "Desc11"));
  EXPECT_TRUE(window().IsOpen());
  EXPECT_TRUE(sink().Sent<CSCommonTelePort>().empty());
  Send(SCCrossGuildHcWarState{1});
  // Server 0 means no holder: with the siege open this shows the first fight line and the text for
  // an unoccupied city.
  Send(SCCrossGuildHcWarViewInfo{0, "", "周六"});
  RunFrames(2);
  EXPECT_TRUE(window().GetWidget("img_sc_fight_line1")->isVisible());
  EXPECT_FALSE(window().GetWidget("img_sc_fight_line2")->isVisible());
  EXPECT_EQ(LabelText("text_sc_occupier"), Language::Instance->Text("CrossExpedition", "StormcityNoOccupy"));
  Tap("btn_sc_go");
  // One click gives one teleport, with the third parameter sent as 0, and closes the window.
  const auto sent = sink().Sent<CSCommonTelePort>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].transmit_type, 12);
  EXPECT_EQ(sent[0].param_value_1, 29);
  EXPECT_EQ(sent[0].param_value_2, 497);
  EXPECT_EQ(sent[0].param_value_3, 0);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(ExpeditionWindow, AHeldCityShowsItsOccupierAndTheRewardEffectWaitsForAReminderChange) {
  // The list holds both the own server and 1001, so the holder sent below is one of the matched
  // servers.
  Send(SCDemonBossMatchInfoResp{{1001, kOwnServer}});
  OpenAt(TabIndex::crossexpedition_stormcity, "btn_sc_go");
  // Opening alone puts no effect; it waits for the storm-city reminder to change.
  EXPECT_FALSE(window().HasRewardEffect());
  Send(SCCrossGuildHcWarViewInfo{1001, "{wordcolor;ff0000;x}会", "周六"});
  RunFrames(2);
  // The markup in the guild name comes out as plain text.
  EXPECT_EQ(LabelText("text_sc_occupier"), "s.1001 {wordcolor;ff0000;x}会");
  EXPECT_TRUE(window().GetWidget("img_sc_fight_line3")->isVisible());
  EXPECT_TRUE(window().GetWidget("img_sc_tag")->isVisible());
  ASSERT_NE(window().GetTitleWidget(3), nullptr);
  // A claimable award: the info message recounts the storm-city dot, whose change puts the effect.
  Send(SCCrossGuildHcWarInfo{0, 100});
  RunFrames(2);
  // Flag 0 with 100 points makes row 1 claimable, so the dot goes from 0 to 1 and the effect
  // appears.
  EXPECT_TRUE(window().HasRewardEffect());
  EXPECT_TRUE(window().GetMainTabbar()->GetRemindByIndex(TabIndex::crossexpedition_stormcity));
  // Flag 2 sets bit 1, so row 1 is claimed. At 100 points no other row is met, the dot drops to 0
  // and the effect goes with it.
  Send(SCCrossGuildHcWarInfo{2, 100});
  RunFrames(2);
  EXPECT_FALSE(window().HasRewardEffect());
}

// Looking at the village tab clears the first-look flag in the model, and no later state message
// brings the dot back while that model lives.
TEST_F(ExpeditionWindow, TheVillageTabClearsItsDotForTheRunAndRefusesWhileClosed) {
  OpenAt(TabIndex::crossexpedition_pelloq, "text_pelloq_server1");
  Send(SCCrossVillageState{1});
  RunFrames(2);
  EXPECT_TRUE(window().GetMainTabbar()->GetRemindByIndex(TabIndex::crossexpedition_village));
  window().ChangeToIndex(TabIndex::crossexpedition_village);
  ASSERT_TRUE(RunUntil([&] { return window().GetWidget("btn_cv_go") != nullptr; }, 5));
  RunFrames(2);
  EXPECT_FALSE(model().isFirstLogin);
  EXPECT_FALSE(window().GetMainTabbar()->GetRemindByIndex(TabIndex::crossexpedition_village));
  // A state other than 0 would count the dot again if the flag were still set.
  Send(SCCrossVillageState{2});
  EXPECT_EQ(reminds().GetRemind(RemindName::CrossVillage), 0) << "cleared for the run";
  // State 0 closes the village, so the next click must give the hint and keep the window; reopened
  // with state 1, the same button sends its request and closes it.
  Send(SCCrossVillageState{0});
  sink().ClearSent();
  Tap("btn_cv_go");
  EXPECT_EQ(LastHint(), Language::Instance->Text("WangChengZhengBa", "Desc12"));
  EXPECT_TRUE(window().IsOpen());
  Send(SCCrossVillageState{1});
  Tap("btn_cv_go");
  ASSERT_EQ(sink().Sent<CSEnterCrossVillageReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSEnterCrossVillageReq>()[0].opType, 0);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(ExpeditionWindow, TheMainBarHasFiveTogglesWithTheMapHiddenAndTheVillageHighest) {
  // The village has the highest index, which the opening by name below relies on to land on the
  // right page.
  EXPECT_EQ(TabIndex::Of("crossexpedition_village"), 5);
  ViewManager::Instance->Open(ViewName::CrossExpeditionView, TabIndex::Of("crossexpedition_village"));
  ASSERT_TRUE(RunUntil([&] { return window().GetWidget("btn_cv_go") != nullptr; }, 5));
  EXPECT_EQ(window().GetShowIndex(), TabIndex::crossexpedition_village);
  Tabbar* bar = window().GetMainTabbar();
  ASSERT_NE(bar, nullptr);
  // The count includes the hidden map toggle, so hiding it does not shift the indexes of the tabs
  // after it.
  EXPECT_EQ(bar->GetRadioButton().GetCount(), 5);
  EXPECT_FALSE(ToggleShown(bar, TabIndex::crossexpedition_map));
  EXPECT_TRUE(ToggleShown(bar, TabIndex::crossexpedition_stormcity));
}

}  // namespace
