// The guide controller: its triggers, the once-only bits, the server's kept guide, the device
// switch-off, the welcome and the asset-version prompt.
#include <gtest/gtest.h>

#include "game/common/alert.h"
#include "game/guide/welcome_view.h"
#include "guide_host.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_controller.h"
#include "support/net_temp_dir.h"

namespace {

class GuideCtrlTest : public GuideHost {};

TEST_F(GuideCtrlTest, ALevelRiseStartsTheLargestUpLevelRowItCrossed) {
  Rows({GRow(31, FuncGuideTriggerType::UpLevel, 10, {GStep("MainUi", "AutoFightBtn")}),
        GRow(32, FuncGuideTriggerType::UpLevel, 12, {GStep("MainUi", "AutoFightBtn")}),
        GRow(33, FuncGuideTriggerType::UpLevel, 20, {GStep("MainUi", "AutoFightBtn")})});
  Enter(5);
  struct Case {
    const char* what;
    OBJ_ATTR key;
    int64_t value;
    std::vector<int> saves;
  };
  // Each case starts from the level the previous one left, so their order matters. Going from 5 to
  // 12 crosses the rows at 10 and 12, and only the larger, row 32, is saved. The fall to 8 saves
  // nothing but puts 10 back above the role, so the rise to 11 can start row 31. Row 33 at 20 is
  // never reached.
  for (const Case& c : {Case{"a jump over 10 and 12", OBJ_ATTR::CREATURE_LEVEL, 12, {32}},
                        Case{"a fall", OBJ_ATTR::CREATURE_LEVEL, 8, {}},
                        Case{"another attribute", OBJ_ATTR::CREATURE_HP, 99999, {}},
                        Case{"back up to 11 crosses 10 only", OBJ_ATTR::CREATURE_LEVEL, 11, {31}}}) {
    // GuideSaves has to report this case alone; without the clear, the save of row 32 would still
    // show in the cases that expect none.
    sink().ClearSent();
    role_data->SetAttr(c.key, c.value);
    EXPECT_EQ(GuideSaves(), c.saves) << c.what;
  }
}

TEST_F(GuideCtrlTest, AOnceOnlyGuideRunsOnceAndNeverBeforeTheSettingsArrive) {
  // The shipped trigger table: guide 1 uses bit 1, guide 2 bit 4.
  Rows({GRow(1, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")})});
  Enter();
  // The refused start must leave no trace, because a bit written here would block the real run
  // once the settings are in.
  guide->StartGuide(1);
  EXPECT_FALSE(guide->IsFuncGuideing()) << "the settings have not arrived";
  EXPECT_TRUE(sink().Sent<CSChangeHotkeyReq>().empty()) << "no bit written";
  SettingsArrive(0);
  guide->StartGuide(1);
  EXPECT_TRUE(guide->IsFuncGuideing());
  EXPECT_EQ(GuideBits(), 1);
  // The sink is not cleared in this test, so the count covers everything since Enter: the refused
  // start sent no request and the accepted one sent exactly one.
  ASSERT_EQ(sink().Sent<CSChangeHotkeyReq>().size(), 1u);
  guide->EndGuide();
  // The guide was ended just before, so a false answer here comes from refusing the second start
  // and not from the first run's state.
  guide->StartGuide(1);
  EXPECT_FALSE(guide->IsFuncGuideing()) << "its bit is set";
  guide->StartGuide(2);
  EXPECT_FALSE(guide->IsFuncGuideing()) << "no row for guide 2";
  // Bit numbers count from one: bit 1 has the value 1 and bit 4 the value 8, so both together give
  // 9.
  EXPECT_EQ(GuideBits(), 1 | 8) << "the bit is set even without a row";
}

TEST_F(GuideCtrlTest, AWindowStartsItsFirstOpenGuideOnceAndItsTaskGuideEveryTime) {
  // The shipped trigger table starts guide 8 on the first opening of "Help" (bit 2).
  FakeWindow role("Help");
  role.AddButton("layout_help", 300, 300);
  // Row 40 needs two things at once: task 9100 held and, through needOpenView, the "Help" window
  // open. That makes it start on an opening instead of when the task arrives.
  FunctionGuideCfg held = GRow(40, FuncGuideTriggerType::HasTask, 9100, {GStep("Help", "layout_help")});
  held.needOpenView = "Help";
  Rows({GRow(8, FuncGuideTriggerType::OpenView, 0, {GStep("Help", "layout_help")}), held});
  Enter();
  SettingsArrive(0);
  TaskVo t;
  t.task_id = 9100;
  t.task_type = TaskType::Main;
  // A completed task still counts as held for this row; only FinishTask further down ends that.
  t.task_state = TaskState::Complete;
  TaskData::Instance->AddTask(t);
  // Anything sent while entering or adding the task is dropped, so the saves below belong to the
  // opening. The first-open guide 8 is expected ahead of the task guide 40.
  sink().ClearSent();
  role.Open(std::nullopt);
  EXPECT_EQ(GuideSaves(), (std::vector<int>{8, 40}));
  role.Close();
  sink().ClearSent();
  role.Open(std::nullopt);
  EXPECT_EQ(GuideSaves(), (std::vector<int>{40})) << "the first-open guide's bit is set";
  TaskData::Instance->FinishTask(9100);
  role.Close();
  sink().ClearSent();
  role.Open(std::nullopt);
  EXPECT_TRUE(GuideSaves().empty()) << "the task is no longer held";
}

TEST_F(GuideCtrlTest, TaskChangesStartTheirRows) {
  Rows({GRow(41, FuncGuideTriggerType::HasTask, 9201, {GStep("MainUi", "AutoFightBtn")}),
        GRow(42, FuncGuideTriggerType::HasTask, 9202, {GStep("MainUi", "AutoFightBtn")}),
        GRow(43, FuncGuideTriggerType::AddTask, 9203, {GStep("MainUi", "AutoFightBtn")}),
        GRow(44, FuncGuideTriggerType::HasTask, 9203, {GStep("MainUi", "AutoFightBtn")}),
        GRow(45, FuncGuideTriggerType::CompleteTask, 9203, {GStep("MainUi", "AutoFightBtn")}),
        GRow(46, FuncGuideTriggerType::FinishTask, 9203, {GStep("MainUi", "AutoFightBtn")})});
  Enter();
  auto task = [](int id, int state) {
    TaskVo t;
    t.task_id = id;
    t.task_type = TaskType::Sub;
    t.task_state = state;
    return t;
  };
  sink().ClearSent();
  // Both tasks have a HasTask row, but 9202 arrives already complete, so row 42 stays silent and
  // only row 41 starts.
  TaskData::Instance->SetTaskList({task(9201, TaskState::NotComplete), task(9202, TaskState::Complete)});
  EXPECT_EQ(GuideSaves(), (std::vector<int>{41})) << "task_list: HasTask for each task not complete";
  sink().ClearSent();
  // One added task starts two rows. The saves come in the order of the trigger kinds, not of the
  // table, where AddTask row 43 stands before HasTask row 44.
  TaskData::Instance->AddTask(task(9203, TaskState::NotComplete));
  EXPECT_EQ(GuideSaves(), (std::vector<int>{44, 43})) << "add: HasTask first";
  sink().ClearSent();
  // Moving to Complete starts only the CompleteTask row; the HasTask row for the same task does
  // not start a second time.
  TaskData::Instance->UpdateTask(task(9203, TaskState::Complete));
  EXPECT_EQ(GuideSaves(), (std::vector<int>{45}));
  sink().ClearSent();
  TaskData::Instance->FinishTask(9203);
  EXPECT_EQ(GuideSaves(), (std::vector<int>{46}));
}

TEST_F(GuideCtrlTest, TheServersKeptGuideResumesAndItsPreviewIdPassesOn) {
  Rows({GRow(5, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")})});
  Enter();
  ASSERT_FALSE(sink().Sent<CSGetGuideInfo>().empty());
  EXPECT_EQ(sink().Sent<CSGetGuideInfo>().front().op_type, 0) << "the query at login";
  struct Case {
    int64_t info;
    int guide, preview;
  };
  // The number packs two ids: the preview id from bit 16 up and the guide id below it. 1 << 16
  // gives preview 1 and no guide, (1 << 16) | 4 | 1 gives preview 1 and guide 5, and 77 names a
  // guide without a row, so nothing runs.
  for (const Case& c : {Case{1 << 16, 0, 1}, Case{(1 << 16) | 4 | 1, 5, 1}, Case{77, 0, 0}}) {
    // Ending the guide and zeroing its id keeps guide 5, resumed in the second case, from being
    // taken for a result of the third.
    guide->EndGuide();
    guide->guide_id = 0;
    SCGuideInfoMsg msg;
    msg.guideInfo = c.info;
    Inject(msg);
    EXPECT_EQ(guide->IsFuncGuideing() ? guide->guide_id : 0, c.guide) << c.info;
    EXPECT_EQ(guide->last_preview_id, c.preview) << c.info;
  }
}

TEST_F(GuideCtrlTest, AGmCanSwitchGuidesOffOnThisDevice) {
  TempDir dir;
  // The directory is declared before the store because locals are destroyed in reverse order, so
  // the store goes first.
  DeviceStore store(dir.path());
  Rows({GRow(5, FuncGuideTriggerType::PASSIVE, 0, {GStep("MainUi", "AutoFightBtn")})});
  Enter();
  AgentAdapter& agent = AgentAdapter::Get();
  // GetPlatName is a hook that may be unset, in which case the key is saved without a prefix.
  const std::string prefix = agent.GetPlatName ? agent.GetPlatName() : std::string();
  PlatformAdapter::SaveShareValue(prefix + "save_close_guide", true);
  struct Case {
    int gm;
    bool runs;
  };
  // The saved switch is the same in both cases, so only the GM level decides: at 4 it stops the
  // guide, at 3 it is ignored and the guide runs.
  for (const Case& c : {Case{4, false}, Case{3, true}}) {
    guide->EndGuide();
    role_data->SetAttr(OBJ_ATTR::ACTOR_GM_LEVEL, c.gm);
    guide->StartGuide(5);
    EXPECT_EQ(guide->IsFuncGuideing(), c.runs) << "gm " << c.gm;
  }
}

TEST_F(GuideCtrlTest, TheWelcomeShowsOnceForALevelOneRole) {
  Enter(1, false);
  EXPECT_TRUE(guide->is_welcome_guided);
  EXPECT_TRUE(guide->GetWelcomeView()->IsOpen());
  Step(kFrameSeconds);
  EXPECT_FALSE(guide->is_auto_task) << "paused while it shows";
  guide->GetWelcomeView()->Close();
  // The role is still level 1 in this frame, so its level alone would not prevent a second
  // showing.
  Step(kFrameSeconds);
  EXPECT_FALSE(guide->GetWelcomeView()->IsOpen()) << "once per run";
}

TEST_F(GuideCtrlTest, ARoleAboveLevelOneNeverSeesTheWelcome) {
  Enter(2, false);
  Advance(1);
  EXPECT_FALSE(guide->is_welcome_guided);
  EXPECT_FALSE(guide->GetWelcomeView()->IsOpen());
}

TEST_F(GuideCtrlTest, AGreaterAssetVersionPromptsARestartOncePerMessage) {
  TempDir dir;
  DeviceStore store(dir.path());
  int restarts = 0;
  LoginController::ReStart = [&] { ++restarts; };
  GuideCtrl::ServerAssetVersion = 3;
  Enter();
  auto check = [&](int version) {
    SCCheckAssetInfo msg;
    msg.nAssetVersion = version;
    Inject(msg);
    // The prompt is looked for only after a frame has run, so every injected message is followed
    // by one step.
    Step(kFrameSeconds);
  };
  check(3);
  EXPECT_EQ(guide->GetRestartAlert(), nullptr) << "equal: no prompt";
  check(4);
  Alert* alert = guide->GetRestartAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  // Starting from "true" makes the later "false" proof that the confirm click rewrote the value.
  NativeAdapter::getInstance()->setDataCache("IS_RECONNECT_ING", "true");
  Advance(0.5);
  Node* ok = alert->node_t_list.count("btn_alert_ok") ? alert->node_t_list["btn_alert_ok"].get() : nullptr;
  ASSERT_NE(ok, nullptr);
  XUI::SimulateClick(ok);
  EXPECT_EQ(NativeAdapter::getInstance()->getDataCache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(NativeAdapter::getInstance()->getDataCache("IS_RESELECTROLE"), "false");
  EXPECT_EQ(restarts, 1);
  Step(kFrameSeconds);
  EXPECT_EQ(restarts, 1) << "the check ran once for the message";
  // Both members are static and outlive the test, and the hook refers to the local counter, so it
  // must be removed before that counter goes out of scope.
  LoginController::ReStart = nullptr;
  GuideCtrl::ServerAssetVersion.reset();
}

}  // namespace
