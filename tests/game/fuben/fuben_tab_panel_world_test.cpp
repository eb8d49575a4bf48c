// The tabbed side panel on the devserver: in the genesis scene a creator record lists the tasks,
// a running battle turns the panel to its status tab, and the rank button asks for the
// participants that the ranking dialog then shows.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/fuben/fuben_view/common_left_tab_view.h"
#include "game/fuben/fuben_view/fuben_get_times_reward_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using TabPanelWorld = WorldFixture;

// Joins the text of the elements in order. A null pointer gives an empty string, so a caller can
// pass the result of a failed dynamic_cast or a widget not built yet and simply compare the text.
std::string Shown(RichText* rich) {
  std::string out;
  if (rich)
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

TEST_F(TabPanelWorld, TheCreatorBattleListsItsTasksAndRanksItsParticipants) {
  // The reply hangs on the enter request for dungeon 64, so the record comes only after
  // EnterFubenReq below. Its first param, 4, is the kill count the first row shows as 4/10. The
  // view type is spliced in from the enum, which keeps the script in step with the code.
  const std::string scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":64},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":)" +
                               std::to_string(ViewType::NvWaCreatorInfo) +
                               R"(,"openState":2,"params":[4,0,30,1,0,0,0,0,1]}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "creator_tab", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  CommonLeftTabView& panel = *FubenCtrl::Instance->common_left_tab_view;
  FubenCtrl::EnterFubenReq(64);
  // A list not yet built, or an item that is not a task row, gives an empty string. That lets the
  // wait below poll from the first frame on, without a null check of its own.
  auto task = [&panel](int i) {
    auto* r = panel.GetTaskList() ? dynamic_cast<TaskItemReander*>(panel.GetTaskList()->GetItemAt(i)) : nullptr;
    return r ? Shown(r->title()) : std::string();
  };
  // Both conditions are needed: the scene id alone says nothing about the list, which fills when
  // the record is handled. Waiting for row 2 also lets the checks below read row 1 without another
  // wait.
  ASSERT_TRUE(RunUntil([&] {
    return Scene::Instance->GetSceneId() == CrossExpeditionConfig->GenesisCfg.sceneId && !task(2).empty();
  }));
  EXPECT_EQ(task(1), "击杀敌人 4/10");
  EXPECT_EQ(task(2), "占领祭坛 已完成");
  EXPECT_EQ(panel.GetSelectTab(), 1);
  EXPECT_FALSE(panel.GetWidget("btn_rank")->isVisible());

  // The battle runs: the status tab with the two scores, and the rank button.
  const int flush = CommonLeftViewStatusType->flushView;
  // The first six params stay as they were. The seventh and eighth become 120 and 80, the two
  // scores expected in the status text.
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::NvWaCreatorInfo}, {"openState", flush},
                                                         {"params", {4, 0, 30, 1, 0, 0, 120, 80, 2}}}}}));
  // The tab and the button are awaited together, so the text is read and the button tapped only
  // once the panel has turned.
  ASSERT_TRUE(RunUntil([&] { return panel.GetSelectTab() == 2 && panel.GetWidget("btn_rank")->isVisible(); }));
  EXPECT_EQ(Shown(dynamic_cast<RichText*>(panel.GetWidget("rich_content"))), "我方积分：120敌方积分：80");

  Tap(panel.GetWidget("btn_rank"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSAncientCreatorBattleReq").empty(); }));
  // The same request message serves two purposes, told apart by nType: 1 here for the ranking, 2
  // in the next test for claiming a reward.
  EXPECT_EQ(Received("CSAncientCreatorBattleReq").back()["fields"]["nType"], 1);
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::CommonAwardRankView); }));
  // The open dialog does not prove that its data has come, so the list is awaited on its own. With
  // two entries certain, front() below has something to read.
  ASSERT_TRUE(RunUntil([&] { return FubenData::Instance->GetCreatorMenberList2().size() == 2; }));
  EXPECT_EQ(FubenData::Instance->GetCreatorMenberList2().front().name, "伏羲长老");

  // With the dialog closed, the exit goes at once.
  ViewManager::Instance->Close(ViewName::CommonAwardRankView);
  ASSERT_TRUE(RunUntil([&] { return !ViewManager::Instance->IsOpen(ViewName::CommonAwardRankView); }));
  Advance(0.1);
  Tap(panel.GetWidget("btn_exit"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSComLeftViewOnClkBtn").empty(); }));
}

// A finished creator task whose reward waits: its row claims it, and the devserver's record shows
// the task done.
TEST_F(TabPanelWorld, ACreatorTaskRewardIsClaimedFromItsRow) {
  // The first param is 10, the full target of the kill task (compare 4/10 in the test above), so
  // the row starts out finished with its reward still to claim.
  const std::string scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":64},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":)" +
                               std::to_string(ViewType::NvWaCreatorInfo) +
                               R"(,"openState":2,"params":[10,0,0,0,0,0,0,0,1]}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "creator_claim", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  CommonLeftTabView& panel = *FubenCtrl::Instance->common_left_tab_view;
  FubenCtrl::EnterFubenReq(64);
  // The row is looked up again at each call instead of being kept, so a list rebuilt by a new
  // record cannot leave the test with an old pointer.
  auto row = [&panel](int i) {
    return panel.GetTaskList() ? dynamic_cast<TaskItemReander*>(panel.GetTaskList()->GetItemAt(i)) : nullptr;
  };
  // Show type 2 is the state in which a row can be claimed; the click must wait for it.
  ASSERT_TRUE(RunUntil([&] { return row(1) && row(1)->GetShowType() == 2; }));
  // The handler is called directly with the row's index, and the same index has to come back as
  // nParam1 in the request.
  panel.OnTaskClick(1);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSAncientCreatorBattleReq").empty(); }));
  EXPECT_EQ(Received("CSAncientCreatorBattleReq").back()["fields"]["nType"], 2);
  EXPECT_EQ(Received("CSAncientCreatorBattleReq").back()["fields"]["nParam1"], 1);
  // Nothing in the scenario answers the claim, so the changed title must come from the devserver's
  // own reply.
  ASSERT_TRUE(RunUntil([&] { return row(1) && Shown(row(1)->title()) == "击杀敌人 已完成"; }));
}

// A finished god-demon task: its row opens the extra reward dialog, whose first button claims the
// reward once, and the devserver's record shows the task claimed.
TEST_F(TabPanelWorld, AGodDemonTaskRewardIsClaimedThroughTheExtraRewardDialog) {
  const std::string scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":65},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":)" +
                               std::to_string(ViewType::GodDemonFubenInfo) +
                               R"(,"openState":2,"params":[99,0,0,0,0,0,0,0,0,0,0,0]}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "god_demon_claim", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  CommonLeftTabView& panel = *FubenCtrl::Instance->common_left_tab_view;
  FubenCtrl::EnterFubenReq(65);
  auto row = [&panel](int i) {
    return panel.GetTaskList() ? dynamic_cast<TaskItemReander*>(panel.GetTaskList()->GetItemAt(i)) : nullptr;
  };
  // As with the creator tasks, show type 2 marks a reward waiting. After the claim the same row
  // must fall to type 1.
  ASSERT_TRUE(RunUntil([&] { return row(1) && row(1)->GetShowType() == 2; }));
  panel.OnTaskClick(1);
  XuiBaseView& dialog = *FubenCtrl::Instance->fuben_get_times_reward_view;
  // An open dialog may not have its widgets yet, so the button itself is part of the condition;
  // the tap needs a real widget.
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.GetWidget("btn_first"); }));
  Tap(dialog.GetWidget("btn_first"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCommonTimesRewardReq").empty(); }));
  // n_index carries the row clicked in the panel, and n_times the choice made in the dialog, 1 for
  // its first button.
  EXPECT_EQ(Received("CSCommonTimesRewardReq").back()["fields"]["n_index"], 1);
  EXPECT_EQ(Received("CSCommonTimesRewardReq").back()["fields"]["n_times"], 1);
  ASSERT_TRUE(RunUntil([&] { return row(1) && row(1)->GetShowType() == 1; }));
}

}  // namespace
