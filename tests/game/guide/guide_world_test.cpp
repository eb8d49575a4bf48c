// Guidance in the booted client against the devserver: the welcome of a new role and the
// automatic main task after it, a guide on the HUD's auto-battle button, the kept guide and the
// shipped guide steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/client_app.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "game/guide/welcome_view.h"
#include "game/mainui/mainui_task.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/scene/director.h"
#include "protocol/guide_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/models/move_cache.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

bool WelcomeOpen() { return GuideCtrl::Instance && GuideCtrl::Instance->GetWelcomeView()->IsOpen(); }

class GuideWorld : public WorldFixture {
 protected:
  // Boots and stops at the first frame the welcome shows, which may come before the map has
  // loaded; the rest of the road is awaited with the clocks held, so the welcome's own 5 s do
  // not run out while the devserver answers.
  bool EnterWorldToTheWelcome(const char* account) {
    return Boot({.account = account}) && RunUntil([] { return WelcomeOpen(); }, 60) && Await([this] { return InWorld(); }, 60);
  }
};

TEST_F(GuideWorld, ANewRoleIsWelcomedAndThenWalksToItsFirstTask) {
  ASSERT_TRUE(EnterWorldToTheWelcome("guide1")) << failure() << "the welcome of a level-1 role";
  Step();
  Step();
  EXPECT_FALSE(GuideCtrl::Instance->is_auto_task) << "paused while it shows";
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  // The clocks wait for the tasks, so the welcome's own 5 s cannot run out first.
  ASSERT_TRUE(Await([] {
    const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
    return list && !list->empty() && Scene::Instance->GetNpcByNpcId(7) != nullptr;
  }));
  EXPECT_TRUE(WelcomeOpen()) << "the tasks came in while it showed";
  // The role casts its buff by itself once it knows its skills, and the server's show of it plays
  // an attack, during which no task is clicked: the show is awaited with the clocks held, so it
  // comes now and not when the first task is due.
  auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole());
  ASSERT_NE(role, nullptr);
  ASSERT_TRUE(RunUntil([&] { return role->m_nPerformSkillId != 0; })) << "the buff is cast";
  ASSERT_TRUE(Await([&] { return role->m_nSkillWaitingTime == 0; })) << "and shown";
  EXPECT_TRUE(WelcomeOpen());
  EXPECT_FALSE(MoveCache::is_valid) << "no task walk before the welcome goes";
  // Left alone it closes after 5 s and the first task is clicked 0.2 s later.
  ASSERT_TRUE(RunUntil([] { return !WelcomeOpen(); }));
  EXPECT_TRUE(GuideCtrl::Instance->is_auto_task);
  Advance(0.3);
  EXPECT_EQ(MoveCache::task_id, 2) << "the tracker's first task";
  const int64_t npc_obj = Scene::Instance->GetNpcByNpcId(7)->GetObjId();
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSNpcTalkReq"))
      if (r["fields"]["obj_id"] == npc_obj) return true;
    return false;
  }, 60)) << "the role walked to NPC 7 and talked";
}

TEST_F(GuideWorld, AGuideOnTheAutoBattleButtonSwitchesTheBattleOnThroughTheOverlay) {
  ASSERT_TRUE(EnterWorld({.account = "guide2"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ClientCmdCtrl::Instance->Cmd("guide x");
  EXPECT_TRUE(LogHas("guide: not a guide id: x"));
  EXPECT_FALSE(GuideCtrl::Instance->IsFuncGuideing());
  ClientCmdCtrl::Instance->Cmd("guide 23");
  ASSERT_TRUE(GuideCtrl::Instance->IsFuncGuideing());
  GuideView* overlay = GuideCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return overlay->IsOpen() && overlay->GetCenterLayer(); }));
  Advance(0.2);
  Node* centre = overlay->GetCenterLayer();
  const Vec2 at = centre->convertToWorldSpace(Vec2(centre->getContentSize().width / 2, centre->getContentSize().height / 2));
  EXPECT_GT(centre->getContentSize().width, 0);
  EventDispatcher& input = Director::Instance->GetEventDispatcher();
  input.DispatchTouch(TouchPhase::Began, 0, at);
  input.DispatchTouch(TouchPhase::Ended, 0, at);
  Step();
  EXPECT_FALSE(GuideCtrl::Instance->IsFuncGuideing()) << "the tap was the guide's click";
  EXPECT_FALSE(overlay->IsOpen());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto) << "the forwarded click reached the auto-battle button";
  for (const auto& r : Received("CSGetGuideInfo"))
    EXPECT_NE(r["fields"]["value"], 23) << "guide 23 is never kept on the server";
}

TEST_F(GuideWorld, TheServerKeepsTheGuideAndAnswersWithItAtTheNextQuery) {
  ASSERT_TRUE(EnterWorld({.account = "guide3"})) << failure();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGetGuideInfo").empty(); }));
  EXPECT_EQ(Received("CSGetGuideInfo").front()["fields"]["op_type"], 0);
  GuideCtrl::Instance->CSSaveGuideInfo(1, 3);
  GuideCtrl::Instance->CSSaveGuideInfo(0, 0);
  GuideCtrl::Instance->last_preview_id = 0;
  ASSERT_TRUE(RunUntil([&] { return Received("CSGetGuideInfo").size() >= 3; }));
  ProtocolPool::Instance->GetProtocol<CSGetGuideInfo>().EncodeAndSend();
  ASSERT_TRUE(RunUntil([] { return GuideCtrl::Instance->last_preview_id == 3; })) << "bits 16 and up";
  EXPECT_FALSE(GuideCtrl::Instance->GetRestartAlert()) << "the shipped asset version: no prompt";
}

// Every shipped step names a registered window that, once open, answers the step's widget.
TEST_F(GuideWorld, EveryShippedStepFindsItsWidget) {
  ASSERT_TRUE(EnterWorld({.account = "guide4"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] {
    const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
    return list && !list->empty();
  }));
  ViewManager& vm = *ViewManager::Instance;
  const auto& rows = GuideData::Instance->GetGuideRows();
  ASSERT_FALSE(rows.empty());
  for (const FunctionGuideCfg* row : rows) {
    for (const FunctionGuideStepCfg& step : row->step_list) {
      const std::string what = "guide " + std::to_string(row->id) + " " + step.view_name + " " +
                               (step.widget ? *step.widget : step.node_name);
      ASSERT_NE(vm.GetView(step.view_name), nullptr) << what << ": window registered";
      if (!vm.IsOpen(step.view_name)) vm.Open(step.view_name);
      const bool found = RunUntil(
          [&] {
            auto r = step.widget ? vm.GetUiListNode(step.view_name, *step.widget,
                                                    ViewValue(static_cast<int64_t>(step.widget_param.value_or(0))))
                                 : vm.GetUiNode(step.view_name, step.node_name);
            return r.first != nullptr;
          },
          10);
      EXPECT_TRUE(found) << what;
      if (step.view_name != "MainUi") vm.Close(step.view_name);
      Step();
    }
  }
}

}  // namespace
