// The task tracker in the whole program against the devserver: the starting tasks in the sort
// order, a progress change from the devserver, and the clicks that teleport and walk.
#include <gtest/gtest.h>

#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/models/task_data.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"

namespace {

class TaskWorld : public WorldFixture {
 protected:
  std::vector<int> Ids() {
    std::vector<int> out;
    if (MainuiTask::Instance && MainuiTask::Instance->GetTaskList())
      for (const auto& t : *MainuiTask::Instance->GetTaskList()) out.push_back(t->task_id);
    return out;
  }
  std::string Desc(int task_id) {
    ListView* l = MainuiTask::Instance ? MainuiTask::Instance->GetTaskListView() : nullptr;
    for (int i = 1; l && i <= l->GetCount(); ++i) {
      auto* row = dynamic_cast<MainuiTaskItemReander*>(l->GetItemAt(i));
      if (!row || !row->GetTask() || row->GetTask()->task_id != task_id) continue;
      std::string out;
      for (const auto& e : row->desc()->getElements()) out += e.text;
      return out;
    }
    return {};
  }
};

TEST_F(TaskWorld, TheTrackerFollowsTheDevserversTasks) {
  ASSERT_TRUE(EnterWorld({.account = "task1"})) << failure();
  // The first main task above the side task.
  ASSERT_TRUE(RunUntil([&] { return Ids().size() == 2; })) << "no task list";
  EXPECT_EQ(Ids(), (std::vector<int>{2, 1001}));
  EXPECT_EQ(Desc(1001), "击杀野狼(0/5)");

  // The devserver advances the side task's counter.
  const nlohmann::json side = {{"task_id", 1001}, {"task_type", 2}, {"task_state", 0}, {"title", "清理野狼"},
                               {"target", {{{"target_type", 1}, {"id", 9001}, {"name", "野狼"}, {"cur_value", 3},
                                            {"target_value", 5}, {"scene_id", 1}, {"x", 30}, {"y", 40}}}}};
  ASSERT_TRUE(SendMsg("SCTaskChange", {{"change_type", 2}, {"task", side}}));
  ASSERT_TRUE(RunUntil([&] { return Desc(1001) == "击杀野狼(3/5)"; })) << Desc(1001);
  TaskVo* main_task = TaskData::Instance->GetTaskInfo(2);
  ASSERT_NE(main_task, nullptr);

  // A click on task 2: NPC 7 stands in sight, so it is selected for the task and the role
  // walks to it to talk.
  ASSERT_TRUE(RunUntil([] { return Scene::Instance->GetNpcByNpcId(7) != nullptr; }));
  MainuiTaskItemReander::OnClickTask(*main_task);
  EXPECT_EQ(MoveCache::task_id, 2);
  EXPECT_EQ(MoveCache::param1, 7);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::ClickNpc);
  EXPECT_EQ(MoveCache::move_type, MoveType::Obj);
  EXPECT_EQ(MoveCache::target_obj_id, Scene::Instance->GetNpcByNpcId(7)->GetObjId());

  // A task the server hands over by teleport: task 33 flies next to NPC 170 in scene 2.
  const nlohmann::json fly = {{"task_id", 33}, {"task_type", 1}, {"task_state", 0}, {"title", "进城"}};
  ASSERT_TRUE(SendMsg("SCTaskChange", {{"change_type", 1}, {"task", fly}}));
  ASSERT_TRUE(RunUntil([] { return TaskData::Instance->GetTaskInfo(33) != nullptr; }));
  MainuiTaskItemReander::OnClickTask(*TaskData::Instance->GetTaskInfo(33));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCommonTelePort").empty(); }));
  const auto tp = Received("CSCommonTelePort").back()["fields"];
  EXPECT_EQ(tp["param_value_1"], 170);
  EXPECT_EQ(tp["param_value_2"], 2);

  // The task list asked for again comes back with the kept progress.
  ASSERT_TRUE(SendMsg("SCTaskList", {{"tasks", nlohmann::json::array()}}));
  ASSERT_TRUE(RunUntil([&] { return Ids().empty(); }));
  TaskVo done;  // complete, no NPC: the list is asked for
  done.task_id = 77;
  done.task_type = TaskType::Sub;
  done.task_state = TaskState::Complete;
  MainuiTaskItemReander::OnClickTask(done);
  ASSERT_TRUE(RunUntil([&] { return Ids().size() == 3; })) << "no list after the request";
  EXPECT_EQ(Desc(1001), "击杀野狼(3/5)");
}

}  // namespace
