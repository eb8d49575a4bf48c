// The task tracker's dungeon panes in the whole program against the devserver: the material
// dungeon's time and kill lines and its confirmed leave, the challenge dungeon's levels with the
// corner countdown, the centre notice and the leave after the last level, the tower-defence
// dungeon before and after its start, and the practice dungeon's wave purchases.
#include <gtest/gtest.h>

#include <string>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/exep_left_view.h"
#include "game/fuben/fuben_view/strength_result_view.h"
#include "platform/scene/label.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Short names for the tracker slots the tests read: text lines come from the right slot, the leave
// button from the bottom one.
constexpr const char* R = OTHER_TASK_GUIDE::RIGHT;
constexpr const char* B = OTHER_TASK_GUIDE::BOTTOM;
// Dungeon ids: each goes out in the entry request and is then awaited as the scene's current
// dungeon id.
constexpr int kTaskMaterial = 21, kStrength = 40, kTafang = 41, kPractice = 52;

// The lookups start from the singletons at each call and keep no pointer, because entering and
// leaving a dungeon swaps the panes. A missing link gives null or empty text instead of a crash,
// so RunUntil can poll them before a pane exists.
class TaskPanesWorld : public WorldFixture {
 protected:
  static MainuiTask* Tracker() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetTask() : nullptr;
  }
  static std::string Guide(const char* slot) { return Tracker() ? Tracker()->GetTaskGuideName(slot) : std::string(); }
  static BaseTaskGuideRender* Pane(const char* slot) {
    return Tracker() ? dynamic_cast<BaseTaskGuideRender*>(Tracker()->GetGuideContent(slot)) : nullptr;
  }
  // A hidden line counts as a missing one, so Line gives "" for both and a test need not tell them
  // apart.
  static const RichText* LineNode(const char* slot, int line) {
    BaseTaskGuideRender* p = Pane(slot);
    auto* r = p ? dynamic_cast<RichText*>(p->GetLine(line)) : nullptr;
    return r && r->isVisible() ? r : nullptr;
  }
  // Joins the texts of all elements, so a line whose count has its own colour still compares as
  // one string, such as "击杀怪物：0/5".
  static std::string Line(const char* slot, int line) {
    std::string out;
    if (const RichText* r = LineNode(slot, line))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // A hidden button is returned as null, so a non-null result also proves that the player can see
  // it.
  static Widget* PaneButton(const char* slot, const char* name) {
    BaseTaskGuideRender* p = Pane(slot);
    auto* b = p ? dynamic_cast<Widget*>(p->GetButton(name)) : nullptr;
    return b && b->isVisible() ? b : nullptr;
  }
  // An id of 0 stands for being outside any dungeon, which is how the tests check the way back.
  static bool InDungeon(int fb) { return Scene::Instance && Scene::Instance->GetCurFbId() == fb; }
  // Scripted kills are switched off because the tests expect exact counts, which must move only
  // through Kill. A failed ASSERT here returns from this helper, not from the calling test.
  void EnterTheWorld(const char* account) {
    ASSERT_TRUE(EnterWorld({.account = account, .scenario = R"({"scripted_kills": false})"})) << failure();
    ASSERT_TRUE(PassWelcome());
  }
  // Reports n kills in one control request. The reply does not mean that the client has drawn
  // them, so callers wait for the kill line to change.
  void Kill(int n) { ASSERT_EQ(Control("/dev/kill?account=" + account() + "&num=" + std::to_string(n)), "ok 1"); }
  // Confirms the dungeon panes' dialog.
  void AnswerOk() {
    // Being open is not enough: the click below uses the OK button without a null check, so the
    // wait also covers the button's existence.
    ASSERT_TRUE(RunUntil([] {
      Alert* a = FubenCtrl::Instance->GetData()->GetTaskAlert();
      return a && a->IsOpen() && a->GetWidget("btn_alert_ok");
    }));
    dynamic_cast<Widget*>(FubenCtrl::Instance->GetData()->GetTaskAlert()->GetWidget("btn_alert_ok"))->simulateClick();
    Step();
  }
};

TEST_F(TaskPanesWorld, MaterialDungeonPaneCountsKillsAndLeavesOnConfirmation) {
  EnterTheWorld("taskpane1");
  const int home = Scene::Instance->GetSceneId();
  FubenCtrl::EnterFubenReq(kTaskMaterial);
  // The scene, the guide and its text are awaited together, since the exact texts read next need a
  // pane that is already filled.
  ASSERT_TRUE(RunUntil([] { return InDungeon(kTaskMaterial) && Guide(R) == "fb_personal_boss" && !Line(R, 6).empty(); }));
  Tracker()->OnClickRight();
  EXPECT_EQ(Line(R, 6), "击杀怪物：0/5");
  // rfind with position 0 is a starts-with test; the remaining time after the prefix is left open
  // because it depends on how long entering took.
  EXPECT_EQ(Line(R, 1).rfind("剩余时间：", 0), 0u) << Line(R, 1);
  const std::string time0 = Line(R, 1);
  Advance(2);
  EXPECT_NE(Line(R, 1), time0) << "the time counts down";
  Kill(5);
  ASSERT_TRUE(RunUntil([] { return Line(R, 6) == "击杀怪物：5/5"; })) << Line(R, 6);
  // The count is the last element of the line, so back() picks its colour and not that of the
  // caption.
  EXPECT_EQ(LineNode(R, 6)->getElements().back().color, (Color3B{30, 255, 0})) << "green at the target";
  ASSERT_NE(PaneButton(B, "out_fuben"), nullptr);
  // The click only raises the question; the exit request is awaited after AnswerOk has confirmed
  // it.
  PaneButton(B, "out_fuben")->simulateClick();
  Step();
  AnswerOk();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSExitFubenAsk").empty(); }));
  EXPECT_EQ(Received("CSExitFubenAsk").back()["fields"]["fuben_id"], kTaskMaterial);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home && InDungeon(0); }));
  EXPECT_TRUE(RunUntil([] { return Guide(R) == "team"; })) << "the panes go with the dungeon: " << Guide(R);
}

TEST_F(TaskPanesWorld, ChallengeDungeonRunsItsLevelsAndLeavesAfterTheLast) {
  EnterTheWorld("taskpane2");
  const int home = Scene::Instance->GetSceneId();
  UiInstanceMgr* overlays = UiInstanceMgr::Instance;
  FubenCtrl::EnterFubenReq(kStrength);
  ASSERT_TRUE(RunUntil([] { return InDungeon(kStrength) && Guide(R) == "fb_strength" && !Line(R, 7).empty(); }));
  Tracker()->OnClickRight();
  EXPECT_EQ(Line(R, 7), "当前关数：1");
  EXPECT_EQ(Line(R, 6), "击杀怪物：0/10");
  EXPECT_EQ(Pane(R)->GetItemCells().size(), 2u);
  ASSERT_TRUE(overlays->HasCountdownView(FubenData::kCornerCountdown));
  // Only a drop is checked later, not a fixed value, because the time left on arrival is not
  // exact.
  const int left0 = overlays->GetCountdownLeft(FubenData::kCornerCountdown);
  Advance(2.05);
  EXPECT_LT(overlays->GetCountdownLeft(FubenData::kCornerCountdown), left0) << "the corner countdown runs";

  // The first level's kills: the centre notice for 5 s, then level 2 with its own countdown.
  Kill(10);
  ASSERT_TRUE(RunUntil([&] { return overlays->HasCountdownView(FubenData::kMiddleCountdown); }));
  ASSERT_TRUE(RunUntil([] { return Line(R, 7) == "当前关数：2"; }));
  EXPECT_EQ(Line(R, 6), "击杀怪物：0/15");
  EXPECT_TRUE(overlays->HasCountdownView(FubenData::kCornerCountdown));
  // The two steps bracket the notice's 5 s: it is still up after about 4.5 s and gone after about
  // 5.5 s.
  Advance(4.5);
  EXPECT_TRUE(overlays->HasCountdownView(FubenData::kMiddleCountdown));
  Advance(1);
  EXPECT_FALSE(overlays->HasCountdownView(FubenData::kMiddleCountdown));
  // Synchronising first gives a wrongly sent request the chance to arrive, so the empty list below
  // means something.
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSBraveMakingBreakthroughReq").empty()) << "a level passed does not leave";

  // The other levels to the last: its notice, and 5 s later the leave request and the way back.
  const int kills[] = {15, 20, 25};
  // Each pass clears one level: 15 kills lead to level 3, 20 to level 4 and 25 to level 5. Waiting
  // for the new level number keeps the next kills from counting towards the old level.
  for (int i = 0; i < 3; ++i) {
    Kill(kills[i]);
    const std::string want = "当前关数：" + std::to_string(i + 3);
    ASSERT_TRUE(RunUntil([&] { return Line(R, 7) == want; })) << Line(R, 7);
  }
  // The old notice must be gone before the last kills, or the wait for the final notice would be
  // met by this one.
  Advance(5.2);  // the fourth level's notice ends
  ASSERT_FALSE(overlays->HasCountdownView(FubenData::kMiddleCountdown));
  Kill(30);
  ASSERT_TRUE(RunUntil([&] { return overlays->HasCountdownView(FubenData::kMiddleCountdown); }));
  EXPECT_FALSE(overlays->HasCountdownView(FubenData::kCornerCountdown));
  // The run's result: every level cleared, their count and the award.
  StrengthResultView* result = nullptr;
  // The result view may not exist yet, so its pointer is fetched again on each poll. The widgets
  // and the award cell are awaited too, as the checks below use them directly.
  ASSERT_TRUE(RunUntil([&] {
    result = FubenCtrl::Instance->strength_result_view.get();
    return result && result->IsOpen() && result->GetWidget("lbl_level_num") && result->GetAwardCell();
  }));
  Step();
  EXPECT_TRUE(result->GetWidget("layout_strength_success_title")->isVisible());
  EXPECT_FALSE(result->GetWidget("layout_strength_fail_title")->isVisible());
  auto* levels = dynamic_cast<Label*>(result->GetWidget("lbl_level_num"));
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->getString(), "5关");
  EXPECT_TRUE(result->GetAwardCell()->GetView()->isVisible());
  EXPECT_NE(result->GetAwardCell()->GetCellItem().item_id, 0);
  // Just short of the notice's 5 s no leave request may be out; the open-ended wait after it then
  // catches the request.
  Advance(4.5);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSBraveMakingBreakthroughReq").empty());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSBraveMakingBreakthroughReq").empty(); }));
  // The leave after the last level travels as operation 3 of the breakthrough request.
  EXPECT_EQ(Received("CSBraveMakingBreakthroughReq").back()["fields"]["op"], 3);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home && InDungeon(0); }));
  EXPECT_FALSE(overlays->HasCountdownView(FubenData::kCornerCountdown));
}

TEST_F(TaskPanesWorld, TowerDefenceIsNotOpenUntilItStarts) {
  EnterTheWorld("taskpane3");
  FubenCtrl::EnterFubenReq(kTafang);
  ASSERT_TRUE(RunUntil([] { return InDungeon(kTafang) && Guide(R) == "fb_tafang" && !Line(R, 6).empty(); }));
  Tracker()->OnClickRight();
  EXPECT_EQ(Line(R, 6), "副本状态：未开启");
  // Before the start there is no time line, and a hidden or missing line reads as empty text.
  EXPECT_EQ(Line(R, 2), "");
  // Waiting shows that the dungeon does not start by itself; the state changes only after the
  // start request below.
  Advance(3);
  EXPECT_EQ(Line(R, 6), "副本状态：未开启") << "still not started";
  FubenCtrl::TafangStartReq();
  ASSERT_TRUE(RunUntil([] { return Line(R, 6) == "副本状态：进行中"; })) << Line(R, 6);
  EXPECT_EQ(Line(R, 2).rfind("剩余时间：", 0), 0u) << Line(R, 2);
}

TEST_F(TaskPanesWorld, PracticeWavePurchasesGreyWhatNoLongerFits) {
  EnterTheWorld("taskpane4");
  FubenCtrl::EnterFubenReq(kPractice);
  ASSERT_TRUE(RunUntil([] { return InDungeon(kPractice) && ViewManager::Instance->IsOpen(ViewName::CommonLeftView); }));
  ViewManager::Instance->Open(ViewName::FubenLeftExepView);
  ExepLeftView& panel = *FubenCtrl::Instance->fuben_left_exep_view;
  // List rows count from 1, so the presence of row 3 means that the last package has been built.
  ASSERT_TRUE(RunUntil([&] { return panel.GetWaveList() && panel.GetWaveList()->GetItemAt(3); }));
  // A missing row is reported as not buyable, so the first check for three true values also proves
  // that all three rows exist.
  auto buyable = [&] {
    std::vector<bool> out;
    for (int i = 1; i <= 3; ++i) {
      auto* row = dynamic_cast<ExepLeftListRender*>(panel.GetWaveList()->GetItemAt(i));
      out.push_back(row && row->IsBuyable());
    }
    return out;
  };
  EXPECT_EQ(buyable(), (std::vector<bool>{true, true, true}));
  // The 20-wave package: 10 purchases left afterwards, so it no longer fits.
  panel.GetWaveList()->SelectIndex(3);
  // The button buys the selected row, and the index in the request is that row's number, here 3.
  dynamic_cast<Widget*>(panel.GetWidget("btn_buy"))->simulateClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSBuyExepFuBenReq").empty(); }));
  EXPECT_EQ(Received("CSBuyExepFuBenReq").back()["fields"]["type"], 2);
  EXPECT_EQ(Received("CSBuyExepFuBenReq").back()["fields"]["index"], 3);
  // With 10 purchases left the 20-wave row greys, while the 10-wave row still fits exactly and
  // stays buyable.
  ASSERT_TRUE(RunUntil([&] { return buyable() == std::vector<bool>{true, true, false}; }));
  // The 10-wave package takes the rest: everything grey, and buying still asks the server.
  panel.GetWaveList()->SelectIndex(2);
  dynamic_cast<Widget*>(panel.GetWidget("btn_buy"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return buyable() == std::vector<bool>{false, false, false}; }));
  dynamic_cast<Widget*>(panel.GetWidget("btn_buy"))->simulateClick();
  // Three requests in all: two purchases and this click with every row grey, which shows that
  // greying does not block the button.
  ASSERT_TRUE(RunUntil([this] { return Received("CSBuyExepFuBenReq").size() == 3; }));
}

}  // namespace
