// The in-activity guides in the whole program against the devserver: progress reports sent
// through /dev/send fill the task tracker's panes, the leave button's confirmed request comes
// back as the devserver's exit and clears them, and the escort's give-up clears its panes.
#include <gtest/gtest.h>

#include <string>

#include "config/tables/map_config_table.h"
#include "game/activity/acitivity_tips_view.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/res_path.h"
#include "runtime/models/scene.h"
#include "game/common/alert.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "support/world/world_fixture.h"

namespace {

// Short names for the tracker's three slots, so the checks below read as a slot and what it shows.
constexpr const char* L = OTHER_TASK_GUIDE::LEFT;
constexpr const char* R = OTHER_TASK_GUIDE::RIGHT;
constexpr const char* B = OTHER_TASK_GUIDE::BOTTOM;

// The lookups are static so that the captureless lambdas given to RunUntil can call them. They
// fetch the pane or button anew on each call, because a guide change may put other content in a
// slot.
class ActivityGuideWorld : public WorldFixture {
 protected:
  // Null until the HUD controller and its view exist. Guide, Pane, Line and Btn pass that on as an
  // empty string or null, so a wait may start before the HUD is up.
  static MainuiTask* Tracker() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetTask() : nullptr;
  }
  static std::string Guide(const char* slot) { return Tracker() ? Tracker()->GetTaskGuideName(slot) : std::string(); }
  // Also null when the slot holds content that is not a guide pane, since the cast fails.
  static BaseTaskGuideRender* Pane(const char* slot) {
    return Tracker() ? dynamic_cast<BaseTaskGuideRender*>(Tracker()->GetGuideContent(slot)) : nullptr;
  }
  // Joins the text pieces of one line. A missing pane, a line of another node type and a hidden
  // line all read as empty, so a non-empty result also proves that the line is visible.
  static std::string Line(const char* slot, int line) {
    BaseTaskGuideRender* p = Pane(slot);
    auto* r = p ? dynamic_cast<RichText*>(p->GetLine(line)) : nullptr;
    std::string out;
    if (r && r->isVisible())
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  // A hidden button counts as absent, so waiting for a non-null result waits until it is visible.
  static Widget* Btn(const char* slot, const char* name) {
    BaseTaskGuideRender* p = Pane(slot);
    Node* b = p ? p->GetButton(name) : nullptr;
    return b && b->isVisible() ? dynamic_cast<Widget*>(b) : nullptr;
  }
  // Presses OK in the controller's confirm dialog. It waits for the OK widget as well as for the
  // open state, and returns false when there is no dialog or the wait runs out. It does not wait
  // for what the click causes: the caller must wait for the request.
  bool Confirm() {
    Alert* a = ActivityCtrl::Instance->GetData()->GetConfirm();
    if (!a || !RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); })) return false;
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
    return true;
  }
};

TEST_F(ActivityGuideWorld, ReportsFillThePanesAndLeavingClearsThem) {
  ASSERT_TRUE(EnterWorld({.account = "activity_guide_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_NE(Tracker(), nullptr);

  // Worship: the right pane with its six lines, and the reward bar.
  ASSERT_TRUE(SendMsg("SCRefreActivityData", {{"act_data_t",
                                               {{"act_id", DAILY_ACTIVITY_TYPE::MO_BAI},
                                                {"paodian_exp", 100},
                                                {"cur_times", 1},
                                                {"max_times", 3},
                                                {"worship_exp", 20},
                                                {"total_exp", 120},
                                                {"act_left_time", 300}}}}));
  // The report takes frames to arrive and be handled, so the pane is waited for before its lines
  // are read.
  ASSERT_TRUE(RunUntil([] { return Guide(R) == "act_mo_bai"; }));
  // Kept to compare with the pane after the second report.
  BaseTaskGuideRender* worship = Pane(R);
  for (int line = 1; line <= 6; ++line) EXPECT_FALSE(Line(R, line).empty()) << line;
  EXPECT_EQ(Line(R, 4), "膜拜次数：1/3");
  EXPECT_TRUE(UiInstanceMgr::Instance->IsRewardBarOpen());
  ASSERT_TRUE(SendMsg("SCRefreActivityData", {{"act_data_t", {{"act_id", DAILY_ACTIVITY_TYPE::MO_BAI}, {"cur_times", 2}, {"max_times", 3}}}}));
  ASSERT_TRUE(RunUntil([] { return Line(R, 4) == "膜拜次数：2/3"; }));
  // Comparing addresses tells an update in place from a rebuilt pane, which the text alone would
  // not.
  EXPECT_EQ(Pane(R), worship) << "the same pane takes the new data";

  // Seclusion: its guide in place of the task list, the leave button below.
  ASSERT_TRUE(SendMsg("SCRefreActivityData", {{"act_data_t", {{"act_id", DAILY_ACTIVITY_TYPE::BI_GUAN}, {"total_exp", 500}, {"material", 1}, {"act_left_time", 600}}}}));
  // The guide and its button sit in different slots, so both are waited for before the click.
  ASSERT_TRUE(RunUntil([] { return Guide(L) == "act_bi_guan" && Btn(B, "out"); }));
  EXPECT_FALSE(Tracker()->IsTaskListVisible());
  Btn(B, "out")->simulateClick();
  ASSERT_TRUE(Confirm());
  // The request must have arrived before the next line reads element 0 of the received list.
  ASSERT_TRUE(RunUntil([this] { return !Received("CSExitActivity").empty(); }));
  EXPECT_EQ(Received("CSExitActivity")[0]["fields"]["act_id"], DAILY_ACTIVITY_TYPE::BI_GUAN);
  // The panes change back after the devserver's exit answer, so this wait ends only when the whole
  // round trip is done.
  ASSERT_TRUE(RunUntil([] { return Guide(L) == "task"; }));
  EXPECT_TRUE(Tracker()->IsTaskListVisible());
  EXPECT_EQ(Guide(R), "team");
  // The bar was opened by the worship report, yet leaving seclusion closes it too.
  EXPECT_FALSE(UiInstanceMgr::Instance->IsRewardBarOpen());
  EXPECT_FALSE(ActivityCtrl::Instance->GetData()->IsOnActivity(DAILY_ACTIVITY_TYPE::BI_GUAN));

  // The escort: the car's timer and its two buttons; giving up clears them.
  ASSERT_TRUE(SendMsg("SCRefreActivityData", {{"act_data_t", {{"act_id", DAILY_ACTIVITY_TYPE::YA_SONG}, {"esc_left_time", 900}, {"car_name", "白车"}}}}));
  ASSERT_TRUE(RunUntil([] { return Guide(R) == "act_ya_song" && Btn(B, "give_up"); }));
  // 900 s is 00:15:00, and the prefix accepts any time from 00:10 to 00:19, so seconds that pass
  // before the check do not matter. The result 0 from rfind means that the line starts with the
  // prefix.
  EXPECT_EQ(Line(R, 2).rfind("镖车剩余：00:1", 0), 0u) << Line(R, 2);
  EXPECT_NE(Btn(B, "continue"), nullptr);
  Btn(B, "give_up")->simulateClick();
  ASSERT_TRUE(Confirm());
  // Giving up the escort sends its own request, not the CSExitActivity that the leave button
  // sends.
  ASSERT_TRUE(RunUntil([this] { return !Received("CSQuitEscortReq").empty(); }));
  // An emptied bottom slot reports the guide name "null", a string and not a null pointer; the
  // right slot goes back to the team guide.
  ASSERT_TRUE(RunUntil([] { return Guide(R) == "team" && Guide(B) == "null"; }));
}

TEST_F(ActivityGuideWorld, TheTipsPopupJoinsTheEscort) {
  ASSERT_TRUE(EnterWorld({.account = "activity_tips_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(SendMsg("SCActivityCallBack", {{"nIsOpenId", DAILY_ACTIVITY_TYPE::YA_SONG}}));
  AcitivityTipsView* tips = ActivityCtrl::Instance->GetTipsView();
  // The join button is waited for as well as the open state, as the click below needs the widget.
  ASSERT_TRUE(RunUntil([tips] { return tips->IsOpen() && tips->GetWidget("btn_act_join"); }));
  EXPECT_EQ(dynamic_cast<ImageView*>(tips->GetWidget("img_act_icon"))->getTexturePath(), ResPath::GetFMainui("icon_53"));
  dynamic_cast<Widget*>(tips->GetWidget("btn_act_join"))->simulateClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSCommonTelePort").empty(); }));
  const nlohmann::json tele = Received("CSCommonTelePort")[0]["fields"];
  EXPECT_EQ(tele["transmit_type"], TelePort::enTpToNpcAtSameScene);
  EXPECT_EQ(tele["param_value_1"], 92);
  // The same 2 is the scene id awaited at the end of the test.
  EXPECT_EQ(tele["param_value_2"], 2);
  EXPECT_FALSE(tips->IsOpen());
  // Closing drops the activity id the popup was opened with.
  EXPECT_EQ(tips->GetData(), 0);
  // The devserver places the role beside the NPC in its scene.
  ASSERT_TRUE(RunUntil([] { return Scene::Instance && Scene::Instance->GetSceneId() == 2; }));
}

}  // namespace
