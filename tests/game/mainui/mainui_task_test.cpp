// The task tracker panel: the sort key, pinning, titleless records, the rebuild rules, the task
// listener, the finish overlay and the queries other parts read.
#include <gtest/gtest.h>

#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/sw_task/sw_task_ctrl.h"
#include "runtime/ui/system_hint.h"
#include "task_host.h"
#include "game/login_cross/login_cross_ctrl.h"

namespace {

// Feeds task records to the model and reads back what the tracker made of them. A test sets the
// Config tables, builds the HUD, then calls SetTaskList, AddTask, UpdateTask or FinishTask on
// tasks(); the panel reacts, and Ids(), Row() and the panel's getters show the resulting order,
// rows and effects. Building the HUD is left to the tests, so a table or chain entry must be in
// place before the change that sorts the list. Movement and effects need Advance() or RunFrames()
// before their end state can be checked.
class TaskPanel : public TaskHost {
 protected:
  void SetUp() override {
    // The tables are shared state, and an entry left in the sort tables would shift the expected
    // orders. A task without an entry therefore adds nothing to its key.
    Config.TaskTypeSort = {};
    Config.TaskSort = {};
    Config.TaskTips = {};
  }
};

// The key is a sum: the state, worth 10000 at state 1, plus the type order plus the task order,
// with the larger key first. In the adding case task 1 gets 3 and task 2 gets 2 + 2 = 4, so task 2
// leads. A task order of 10001 just beats the 10000 of state 1.
TEST_F(TaskPanel, OneKeyOfStateAndTableValues) {
  struct Case {
    const char* name;
    std::vector<TaskVo> tasks;
    std::map<int, int> type_sort, task_sort;
    std::optional<int> chain_state;  // task 30 belongs to the chain
    std::vector<int> want;
  };
  const Case cases[] = {
      {"a higher state first", {MakeTask(1, TaskType::Sub, 0), MakeTask(2, TaskType::Sub, TaskState::Accept)}, {}, {}, {}, {2, 1}},
      {"complete over accept", {MakeTask(1, TaskType::Sub, 1), MakeTask(2, TaskType::Sub, 2)}, {}, {}, {}, {2, 1}},
      {"a task order above 10000 lifts a row over a higher state",
       {MakeTask(1, TaskType::Sub, 0), MakeTask(2, TaskType::Sub, 1)}, {}, {{1, 10001}}, {}, {1, 2}},
      {"a type order above 10000 does too",
       {MakeTask(1, TaskType::Sub, 1), MakeTask(2, TaskType::Main, 0)}, {{TaskType::Main, 10500}}, {}, {}, {2, 1}},
      {"type and task orders add", {MakeTask(1, TaskType::Main, 0), MakeTask(2, TaskType::Sub, 0)},
       {{TaskType::Main, 3}, {TaskType::Sub, 2}}, {{2, 2}}, {}, {2, 1}},
      {"equal keys keep the model's order", {MakeTask(5, TaskType::Sub, 0), MakeTask(4, TaskType::Sub, 0)}, {}, {}, {}, {5, 4}},
      {"the chain's state 1 adds nothing while another task's adds 10000",
       {MakeTask(30, TaskType::Sub, 0), MakeTask(2, TaskType::Sub, 1)}, {}, {}, 1, {2, 30}},
      {"the chain's state above 1 counts",
       {MakeTask(30, TaskType::Sub, 0), MakeTask(2, TaskType::Sub, 1)}, {}, {}, 2, {30, 2}},
  };
  BuildHud();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One HUD serves all the cases, so the tables and the chain's ids are emptied for each one;
    // otherwise an order such as 10500 for main tasks would leak into the next case.
    Config.TaskTypeSort = {};
    Config.TaskSort = {};
    for (auto [k, v] : c.type_sort) Config.TaskTypeSort[k] = v;
    for (auto [k, v] : c.task_sort) Config.TaskSort[k] = v;
    sw().task_ids.clear();
    // Task 30's own record has state 0, so its place can only come from the chain's state. With
    // chain state 1 its key is 0 against 10000 for task 2; with 2 it goes ahead.
    if (c.chain_state) {
      sw().task_ids.insert(30);
      sw().state_str.state = *c.chain_state;
    }
    // Setting the list triggers the sort, so it has to follow the table and chain changes above.
    tasks().SetTaskList(c.tasks);
    EXPECT_EQ(Ids(), c.want);
  }
}

// Task 3 has the lowest state and would sort last by its key, which makes its first place proof of
// the pinning. The other two keep the usual order, state 2 before state 1.
TEST_F(TaskPanel, PinnedCopiesComeFirstAndTheOriginalsStayOut) {
  BuildHud();
  TaskData::special_quests[3] = Pinned();
  tasks().SetTaskList({MakeTask(1, TaskType::Sub, 2), MakeTask(2, TaskType::Sub, 1), MakeTask(3, TaskType::Sub, 0)});
  ASSERT_EQ(Ids(), (std::vector<int>{3, 1, 2}));
  // A reference to the panel's own list of shared records, indexed below; the size was settled by
  // the assertion before it.
  const TaskList& shown = *panel().GetTaskList();
  EXPECT_TRUE(shown[0]->is_show_accept_effect);
  // A copy: the model's own record is not marked.
  EXPECT_NE(shown[0].get(), tasks().GetTaskInfo(3));
  EXPECT_FALSE(tasks().GetTaskInfo(3)->is_show_accept_effect);
  // An unpinned row shares the model's record instead of a copy, so a change made to the record is
  // visible through the list as well.
  EXPECT_EQ(shown[1].get(), tasks().GetTaskInfo(1));
}

TEST_F(TaskPanel, ATitlelessRecordIsDroppedEveryTimeAndReportedOnce) {
  BuildHud();
  // This record has a target and 7702 has none, which covers both endings of the report: the
  // target's type, or "nil".
  TaskVo bad = WithTarget(MakeTask(7701, TaskType::Sub, 1, ""), TaskTarget::Monster);
  tasks().SetTaskList({MakeTask(1, TaskType::Sub, 0), bad, MakeTask(7702, TaskType::Day, 0, "")});
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);  // a level change rebuilds
  // The titleless records are still in the model when these later changes arrive, so they must be
  // dropped again, while the counts below stay at one report per task.
  tasks().UpdateTask(MakeTask(1, TaskType::Sub, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  EXPECT_EQ(logging::CapturedCount("任务列表报错id:7701,type:2,state:1,target:1"), 1u);
  EXPECT_EQ(logging::CapturedCount("任务列表报错id:7702,type:3,state:0,target:nil"), 1u);
}

// Task 2's order of 5 beats task 1's 0 once the level changes, then task 1's 9 beats 5 once the
// circle changes. Each expected flip can only appear if the list was sorted again.
TEST_F(TaskPanel, RebuildsOnLevelAndCircleChanges) {
  BuildHud();
  tasks().SetTaskList({MakeTask(1, TaskType::Sub, 0), MakeTask(2, TaskType::Sub, 0)});
  ASSERT_EQ(Ids(), (std::vector<int>{1, 2}));
  // The table changes behind the list's back; only a rebuild shows it.
  Config.TaskSort[2] = 5;
  // Experience is the counterexample: it changes too, but the list must keep its old order
  // although the table already says otherwise.
  SetAttr(OBJ_ATTR::ACTOR_EXP_L, 9);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 3);
  EXPECT_EQ(Ids(), (std::vector<int>{2, 1}));
  Config.TaskSort[1] = 9;
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

// The mode needs the list to hold exactly one task and that task to be a main one. Entering and
// leaving differ: entering reuses the row, leaving discards it.
TEST_F(TaskPanel, SingleMainTaskModeDropsRowsWhenLeftAndKeepsTheRowWhenEntered) {
  BuildHud();
  tasks().SetTaskList({MakeTask(1, TaskType::Main, 0), MakeTask(2, TaskType::Sub, 0)});
  MainuiTaskItemReander* first = Row(1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(panel().IsSpHandleTask());
  EXPECT_LT(first->GetContentSize().height, MainuiTaskItemReander::kSingleMainHeight);
  // Growing to exactly one main task: the row stays and lays itself out tall.
  tasks().FinishTask(2);
  ASSERT_TRUE(panel().IsSpHandleTask());
  // Comparing addresses shows that the same row object was laid out again, not replaced by a new
  // one of the right height.
  EXPECT_EQ(Row(1), first);
  EXPECT_EQ(first->GetContentSize().height, MainuiTaskItemReander::kSingleMainHeight);
  EXPECT_TRUE(first->long_desc()->isVisible());
  // Leaving the mode: every render is dropped and the rows are rebuilt at normal height.
  tasks().AddTask(MakeTask(3, TaskType::Sub, 0));
  // The dropped renders include the row that the earlier pointer refers to, so from here the row
  // is fetched again through Row(1) and the old pointer must not be used.
  EXPECT_EQ(list().GetRenderCount(), 2u);
  ASSERT_NE(Row(1), nullptr);
  EXPECT_LT(Row(1)->GetContentSize().height, MainuiTaskItemReander::kSingleMainHeight);
  EXPECT_FALSE(Row(1)->long_desc()->isVisible());
}

// The automatic click shows as a recorded move call and as the NPC's id in MoveCache. The list is
// set empty first, so task 50 arrives as an addition.
TEST_F(TaskPanel, AnAddedRunTaskIsClickedUnlessItsWindowIsOpen) {
  BuildHud();
  HudTestWindow* run = AddWindow(ViewName::TaskRun);
  tasks().SetTaskList({});
  tasks().AddTask(WithNpc(MakeTask(50, TaskType::Run, TaskState::Accept), 20));
  EXPECT_EQ(guaji().calls, (std::vector<std::string>{"MoveToPos(1,5,6,1)"}));
  EXPECT_EQ(MoveCache::param1, 20);
  // Emptied so that the final check speaks for task 51 alone.
  guaji().calls.clear();
  ViewManager::Instance->Open(ViewName::TaskRun);
  RunFrames(2);
  // Without this, a window that failed to open would make the second half test the wrong
  // condition.
  ASSERT_TRUE(run->IsOpen());
  tasks().AddTask(WithNpc(MakeTask(51, TaskType::Run, TaskState::Accept), 21));
  EXPECT_TRUE(guaji().calls.empty());
}

// The hunted monster follows the task's target only while auto-battle is on and the count is short
// of its goal: 2 of 5 moves the hunt to 9002, 5 of 5 leaves it alone.
TEST_F(TaskPanel, ProgressWhileAutoBattleRunsRetargetsTheHunt) {
  BuildHud();
  tasks().SetTaskList({WithTarget(MakeTask(1, TaskType::Sub, 0), TaskTarget::Monster, 9001, 0, 5)});
  TaskVo moved = WithTarget(MakeTask(1, TaskType::Sub, 0), TaskTarget::Monster, 9002, 2, 5);
  tasks().UpdateTask(moved);  // auto-battle off: nothing
  EXPECT_EQ(GuajiCache::monster_id, 0);
  GuajiCache::guaji_type = GuajiType::Auto;
  tasks().UpdateTask(moved);
  EXPECT_EQ(GuajiCache::monster_id, 9002);
  // Zeroed so that an unwanted change to 9003 could not be confused with the earlier 9002.
  GuajiCache::monster_id = 0;
  tasks().UpdateTask(WithTarget(MakeTask(1, TaskType::Sub, 0), TaskTarget::Monster, 9003, 5, 5));  // reached
  EXPECT_EQ(GuajiCache::monster_id, 0);
}

TEST_F(TaskPanel, FinishOverlayAndAddAnimation) {
  BuildHud();
  tasks().SetTaskList({MakeTask(1, TaskType::Main, 0), MakeTask(2, TaskType::Sub, 0)});
  tasks().FinishTask(1);
  Node* overlay = panel().GetFinishOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_NE(panel().GetCompleteEffect(), nullptr);
  // The next main task slides in from the left.
  tasks().AddTask(MakeTask(3, TaskType::Main, 0));
  MainuiTaskItemReander* added = nullptr;
  // The new row's index depends on the sort, so it is looked up by task id.
  for (int i = 1; i <= list().GetCount(); ++i)
    if (Row(i) && Row(i)->GetTask()->task_id == 3) added = Row(i);
  ASSERT_NE(added, nullptr);
  EXPECT_LT(added->GetView()->getPositionX(), 0);
  Advance(0.3);
  EXPECT_EQ(added->GetView()->getPositionX(), 0);
  EXPECT_EQ(panel().GetFinishOverlay(), nullptr);  // it removed itself

  // Two finishes within 0.15 s: the second removes the first overlay and shows none.
  tasks().SetTaskList({MakeTask(4, TaskType::Main, 0), MakeTask(5, TaskType::Main, 0)});
  tasks().FinishTask(4);
  ASSERT_NE(panel().GetFinishOverlay(), nullptr);
  Advance(0.05);
  tasks().FinishTask(5);
  EXPECT_EQ(panel().GetFinishOverlay(), nullptr);
  // The escort quest and listed tasks finish without the completion effect.
  EscortConfig = std::make_shared<const EscortCfg>(EscortCfg{9001});
  tasks().SetTaskList({MakeTask(9001, TaskType::Sub, 0)});
  // Lets the completion effect of the earlier finishes run out. Otherwise an old effect could be
  // taken for one started by task 9001.
  Advance(2);
  ASSERT_EQ(panel().GetCompleteEffect(), nullptr);
  tasks().FinishTask(9001);
  EXPECT_EQ(panel().GetCompleteEffect(), nullptr);
}

// Eight rows are more than the list shows at once, so jumping to the bottom moves the first row
// out of sight. The overlay is hidden and shown again, not destroyed, which is why one pointer
// serves throughout.
TEST_F(TaskPanel, TheOverlayHidesWhenItsRowIsScrolledOut) {
  BuildHud();
  std::vector<TaskVo> many;
  for (int id = 1; id <= 8; ++id) many.push_back(MakeTask(id, TaskType::Main, 0));
  tasks().SetTaskList(many);
  tasks().FinishTask(1);
  Node* overlay = panel().GetFinishOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isVisible());
  list().JumpToBottom();
  EXPECT_FALSE(overlay->isVisible());
  list().JumpToTop();
  EXPECT_TRUE(overlay->isVisible());
  // Collapsed: no overlay at all.
  panel().OnClickArrawLeft();
  EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TaskPanel, ItemByTaskIdAndTheOtherQueries) {
  BuildHud();
  EXPECT_EQ(panel().GetItemByTaskId(1), (std::pair<Node*, bool>{nullptr, false}));
  std::vector<TaskVo> many;
  for (int id = 1; id <= 8; ++id) many.push_back(MakeTask(id, TaskType::Sub, 0));
  tasks().SetTaskList(many);
  auto [node, found] = panel().GetItemByTaskId(7);
  ASSERT_TRUE(found);
  // With empty sort tables and equal states the rows keep the model's order, so task 7 is in row
  // 7.
  EXPECT_EQ(node, Row(7)->GetView());
  EXPECT_EQ(panel().GetItemByTaskId(99), (std::pair<Node*, bool>{nullptr, false}));
  EXPECT_EQ(panel().GetBottomY(), MainuiScreenSize().height - 370);
  EXPECT_EQ(panel().GetMainuiTaskSyLayout()->getPositionY(), MainuiScreenSize().height - 230);
}

TEST_F(TaskPanel, CollapseExpandAndShields) {
  BuildHud();
  std::vector<bool> shown;
  // Records the value of each visibility event. The four entries expected later are collapse,
  // expand, simplify and reset, in that order.
  ScopedEvent ev(GlobalEventSystem::Bind(MainUIEventType::SHOW_MAINUI_TASK, [&](bool v) { shown.push_back(v); }));
  panel().OnClickArrawLeft();
  // Slightly longer than the slide, so the position read next is the final one.
  Advance(0.31);
  EXPECT_EQ(panel().panel()->getPositionX(), -245);
  EXPECT_TRUE(panel().GetArrowRight()->isVisible());
  EXPECT_FALSE(panel().GetArrowLeft()->isVisible());
  panel().OnClickArrawRight();
  Advance(0.31);
  EXPECT_EQ(panel().panel()->getPositionX(), 0);
  // The simplified state records the expanded panel and collapses it; leaving it expands again.
  panel().SimplifyMode(true);
  EXPECT_TRUE(panel().IsCollapsed());
  panel().ResetShowState();
  EXPECT_FALSE(panel().IsCollapsed());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  // Never shown on a cross server.
  user().plat_server_id = LoginCrossCtrl::CROSS_MIN_SERVER_ID;
  // Asks for the panel to be shown, yet it stays hidden because of the server id; the same call
  // with server id 1 then shows it.
  panel().SetFubenShieldVisible(true);
  EXPECT_FALSE(panel().panel()->isVisible());
  user().plat_server_id = 1;
  panel().SetFubenShieldVisible(true);
  EXPECT_TRUE(panel().panel()->isVisible());
  // The task tab is refused on a cross-server battlefield.
  panel().OnClickTeam();
  king().GetData()->SetCrossServerState(CrossServerState::Battlefield);
  panel().OnClickTask();
  EXPECT_FALSE(panel().IsTaskListVisible());
  EXPECT_EQ(SystemHint::Instance->GetShownCount(), 1u);
}

}  // namespace
