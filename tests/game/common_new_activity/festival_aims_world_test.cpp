// The milestone pages on the devserver with the festival_aims scenario: host view 20 opens from
// its HUD icon, its charm tab shows the bar at half for 200 points of gifts at 100, 300 and 600,
// a tap on the first gift claims it and the scripted answer shows its mark and puts the tab's
// dot out; on host view 25 a tap on the fairyland's go button sends the way in and closes the
// window; on host view 18 the task reward is claimed, and with the answer's second claim the
// next tap runs the shipped task jump, which opens its window, and closes the host; on view 19
// the liveness reward is claimed and the answer shows its mark; on view 23 a tap on the kill
// aim's link starts the map's quick transmission, which the devserver answers by moving the role.
#include <gtest/gtest.h>

#include <string>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_level_pages.h"
#include "game/common_new_activity/festival_task_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "festival_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace aims_world_test {

class FestivalAimsWorld : public FestivalWorld {};

TEST_F(FestivalAimsWorld, MilestoneAndAimPagesClaimAndLeadOutFromTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "faims1", .scenario = test_paths::DevserverScenario("festival_aims")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  // Host view 20: the charm at tab 5 (server type 5).
  const char* v20 = ViewName::CommonNewActivityView20;
  CommonNewActivityView* window = OpenFromHud(v20);
  ASSERT_NE(window, nullptr) << failure();
  auto* charm = ShowTab<QixiCharmingRender>(*window, v20, 5);
  ASSERT_NE(charm, nullptr);
  ASSERT_TRUE(RunUntil([&] { return charm->GetCells().size() == 3 && charm->GetRecord()->nPoint == 200; }));
  EXPECT_FLOAT_EQ(charm->GetBar()->GetTargetPercent(), 50);
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(5));
  CharmItemRender* first = charm->GetCells()[0].get();
  ASSERT_TRUE(RunUntil([&] { return first->GetView() && first->GetView()->isVisible(); }));
  Tap(first->GetView());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSQixiActReq", 5, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return first->node_t_list.at("img_receive")->isVisible(); }));
  EXPECT_FALSE(window->GetTabbar()->GetRemindByIndex(5)) << "nothing left to claim";
  ViewManager::Instance->Close(v20);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 25: the fairyland at tab 6 (server type 6); the go button sends the way in and
  // closes the window.
  const char* v25 = ViewName::CommonNewActivityView25;
  window = OpenFromHud(v25);
  ASSERT_NE(window, nullptr) << failure();
  auto* fairyland = ShowTab<FairylandRender>(*window, v25, 6);
  ASSERT_NE(fairyland, nullptr);
  ASSERT_TRUE(RunUntil([&] { return fairyland->GetBoxes().size() == 3 && fairyland->GetRecord()->actData; }));
  EXPECT_GT(fairyland->GetFill(), 0.33f);
  Tap(fairyland->GetNodeList().at("btn_go").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSActivityView25Req", 6, 1, 0); }));
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 19: the liveness at tab 2 (server type 2), every aim met.
  const char* v19 = ViewName::CommonNewActivityView19;
  window = OpenFromHud(v19);
  ASSERT_NE(window, nullptr) << failure();
  auto* liveness = ShowTab<LivenessAwardRender>(*window, v19, 2);
  ASSERT_NE(liveness, nullptr);
  ASSERT_TRUE(RunUntil([&] { return liveness->GetRecord()->nFlag == 2; }));
  Tap(liveness->GetNodeList().at("btn_get_reward").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSSingleDayActReq", 2, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return liveness->GetNodeList().at("img_receive")->isVisible(); }));
  ViewManager::Instance->Close(v19);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // Host view 23: the happy achievement at tab 6; the kill aim (10 of 100) leads to the map's
  // quick transmission.
  const char* v23 = ViewName::CommonNewActivityView23;
  window = OpenFromHud(v23);
  ASSERT_NE(window, nullptr) << failure();
  auto* happy = ShowTab<HappyAchievementRender>(*window, v23, 6);
  ASSERT_NE(happy, nullptr);
  AimItemRender* kill = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    kill = happy->GetAims() ? dynamic_cast<AimItemRender*>(happy->GetAims()->GetItemAt(1)) : nullptr;
    return kill && kill->GetLink() && kill->GetLink()->isVisible() && kill->GetView()->isVisible();
  }));
  Tap(kill->GetLink());
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCommonTelePort").empty(); }));
  ViewManager::Instance->Close(v23);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // The task jump leads to the boss window, which opens from level 80 on.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=faims1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":90}")), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 90; }));
  ASSERT_TRUE(PassFuncOpenTips()) << failure();

  // Host view 18: the task reward at tab 3 (server type 3), 7 done at 3 a batch, 1 claimed.
  const char* v18 = ViewName::CommonNewActivityView18;
  window = OpenFromHud(v18);
  ASSERT_NE(window, nullptr) << failure();
  auto* reward = ShowTab<TaskRewardRender>(*window, v18, 3);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->IsClaimable(); }));
  Node* get = reward->GetNodeList().at("btn_get").get();
  Tap(get);
  ASSERT_TRUE(RunUntil([&] { return Sent("CSHuaShenActReq", 3, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return reward->GetRecord()->nGetCount == 2 && !reward->IsClaimable(); }));
  Tap(get);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::Boss); })) << "the shipped task jump";
  ViewManager::Instance->Close(ViewName::Boss);
  ASSERT_TRUE(RunUntil([&] { return !ViewManager::Instance->IsOpen(ViewName::Boss); }));
}

}  // namespace aims_world_test
