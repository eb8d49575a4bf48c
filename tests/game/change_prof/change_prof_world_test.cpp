// The profession transfer in the whole program against the devserver: the offer flag lights the
// transfer dot, the legend road's chapter-3 button opens the transfer window, a pick opens its
// preview, the confirmed choice goes to the devserver, whose attribute change opens the
// congratulation popup; the transfer info that follows hides the HUD's legend-road entry.
#include <gtest/gtest.h>

#include <string>

#include "game/change_profressional/change_profression_ctrl.h"
#include "game/change_profressional/change_profression_preview.h"
#include "game/change_profressional/change_profression_view.h"
#include "game/change_profressional/gongratulations_change_prof.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/legend_road/legend_road_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class ChangeProfWorld : public WorldFixture {
 protected:
  // Null until the main UI controller and its view exist, so it can be asked at any moment of the
  // login.
  static MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  // A missing bar or entry reads as not shown, which lets the waits below poll this before the HUD
  // is built. Hidden and absent look alike here.
  static bool EntryShown() { return Bar() && Bar()->GetLegendRoadEntry() && Bar()->GetLegendRoadEntry()->isVisible(); }
  // Dereferences the instance unchecked, so call it only once the world has been entered.
  static ChangeProfressionCtrl& Prof() { return *ChangeProfressionCtrl::Instance; }
};

// The answers travel through the devserver and layouts take frames to load, so each step waits for
// a visible state before the next one acts on it. ASSERT ends the test at the first wait that
// fails, since the later steps build on it.
TEST_F(ChangeProfWorld, AChosenProfessionIsMadeOnTheDevserver) {
  // Chapters 1 and 2 done, chapter 3 under way (chapter 4 keeps the road open): the road opens on
  // the transfer chapter.
  const std::string road = R"({"legend_road": [
    {"chapter": 1, "isGetReward": 1, "doTaskNum": 4, "taskList": [{"value": 99, "isGetReward": 1}, {"value": 99, "isGetReward": 1},
                                                                  {"value": 99, "isGetReward": 1}, {"value": 99, "isGetReward": 1}]},
    {"chapter": 2, "isGetReward": 1, "doTaskNum": 4, "taskList": [{"value": 99, "isGetReward": 1}, {"value": 99, "isGetReward": 1},
                                                                  {"value": 99, "isGetReward": 1}, {"value": 99, "isGetReward": 1}]},
    {"chapter": 3, "isGetReward": 0, "doTaskNum": 1, "taskList": [{"value": 99, "isGetReward": 1}, {"value": 0, "isGetReward": 0},
                                                                  {"value": 0, "isGetReward": 0}, {"value": 0, "isGetReward": 0}]},
    {"chapter": 4, "isGetReward": 0, "doTaskNum": 0, "taskList": [{"value": 0, "isGetReward": 0}, {"value": 0, "isGetReward": 0},
                                                                  {"value": 0, "isGetReward": 0}, {"value": 0, "isGetReward": 0}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "change_prof1", .scenario = road})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The road's records must have arrived before its window is opened, or there would be no chapter
  // 3 to open on.
  ASSERT_TRUE(RunUntil([] { return LegendRoadCtrl::Instance->data->GetChapterInfo(3) != nullptr; }));
  ASSERT_TRUE(RunUntil(EntryShown));

  // The dot is checked before any window opens, so the offer message is what lights it.
  ASSERT_TRUE(SendMsg("SCChangeProfessionIconInfo", {{"isOpen", 1}}));
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::ChangeProf) == 1; }));

  ViewManager::Instance->Open(ViewName::LegendRoad);
  LegendRoadView* road_view = LegendRoadCtrl::Instance->GetView();
  // An open window may not have its widgets yet; the button is waited for as well because it is
  // clicked next.
  ASSERT_TRUE(RunUntil([road_view] { return road_view->IsOpen() && road_view->GetWidget("btn_chapter") != nullptr; }));
  // Chapters 1 and 2 have their rewards claimed, so 3 is the first chapter still to finish.
  ASSERT_EQ(road_view->cur_chapter, 3);
  dynamic_cast<Widget*>(road_view->GetWidget("btn_chapter"))->performClick();
  ChangeProfressionView* window = Prof().GetView();
  ASSERT_TRUE(RunUntil([window] { return window->IsOpen() && window->GetWidget("img_prof_3") != nullptr; }));
  // Chapter 3's record: one of four claimed.
  ASSERT_TRUE(RunUntil([window] {
    // Looked up afresh on each try, as the text may be filled in after the window opens. In the
    // scenario's chapter 3, one of the four tasks has isGetReward 1, hence "1/4".
    auto* label = dynamic_cast<Label*>(window->GetWidget("lbl_task_num"));
    return label && label->getString() == "1/4";
  }));

  dynamic_cast<Widget*>(window->GetWidget("img_prof_3"))->performClick();
  ASSERT_TRUE(RunUntil([] { return Prof().GetPreview()->IsOpen(); }));
  EXPECT_EQ(Prof().GetPreview()->GetProfession(), 3);
  // Closing the preview keeps the pick: the request checked below still carries 3.
  Prof().GetPreview()->Close();

  dynamic_cast<Widget*>(window->GetWidget("btn_choose"))->performClick();
  // The alert is null until it is first needed and its button comes with its layout, so all three
  // conditions are polled in this order.
  ASSERT_TRUE(RunUntil([window] { return window->GetAlert() && window->GetAlert()->IsOpen() &&
                                         window->GetAlert()->GetWidget("btn_alert_ok") != nullptr; }));
  dynamic_cast<Widget*>(window->GetAlert()->GetWidget("btn_alert_ok"))->performClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSChangeProfessionReq").empty(); }));
  // The number is read from what the devserver received, so it has survived the encoding and the
  // trip, not just the click.
  EXPECT_EQ(Received("CSChangeProfessionReq").back()["fields"]["choseProfession"], 3);

  GongratulationsChangeProf* pop = Prof().GetGongratulations();
  // The popup object exists before it is shown, so the wait asks for an open popup whose picture
  // is already that of job 3. Checking just for openness could catch it before the picture is set.
  ASSERT_TRUE(RunUntil([pop] {
    auto* pic = pop->IsOpen() ? dynamic_cast<ImageView*>(pop->GetWidget("img_prof")) : nullptr;
    return pic && pic->getTexturePath().find("prof003") != std::string::npos;
  }));
  // The test never sets this attribute itself; the value 3 comes from the devserver's reply to the
  // choice.
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB), 3);

  // Sent after the job is known to be 3 and with no field named. The entry was required to be
  // visible at the start, so its disappearance is a real change.
  ASSERT_TRUE(SendMsg("SCChangeProfessionInfo", nlohmann::json::object()));
  ASSERT_TRUE(RunUntil([] { return !EntryShown(); }));
}

}  // namespace
