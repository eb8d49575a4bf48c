// The task messages through the message layer into the task model: a list that repeats task ids
// keeps each id once, and a change of a task the list never held is dropped, each with a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/task/task_ctrl.h"
#include "protocol/task_msg.h"
#include "support/net_host.h"

namespace {

// Feeds task lists and task changes through the sink into TaskCtrl, then compares the ids its
// model holds and the lines it logged. In injects one message and steps a frame; Ids reads the
// held tasks in list order. The log is cleared before each message whose lines are checked afresh,
// so earlier lines cannot satisfy or spoil an expectation.
TaskInfo Task(int id, int state = TaskState::Accept, const std::string& title = "任务") {
  TaskInfo t;
  t.task_id = id;
  t.task_type = 1;
  t.task_state = state;
  t.title = title;
  return t;
}

class TaskCtrlTest : public NetHost {
 protected:
  TaskCtrlTest() { ConnectSink(); }
  template <class SC>
  void In(const SC& msg) {
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  std::vector<int> Ids() const {
    std::vector<int> out;
    for (const TaskPtr& t : ctrl.GetData()->GetTaskList()) out.push_back(t->task_id);
    return out;
  }

  TaskCtrl ctrl;
};

TEST_F(TaskCtrlTest, AListRepeatingTaskIdsKeepsEachIdOnceWithItsLastEntry) {
  SCTaskList list;
  // Ids run from 1 to 100, thirty entries each, and the title carries i to tell the repeats apart.
  for (int i = 0; i < 3000; ++i) list.tasks.push_back(Task(1 + i % 100, TaskState::Accept, "第" + std::to_string(i)));
  list.accept_tasks = {Task(7), Task(7)};
  In(list);
  ASSERT_EQ(ctrl.GetData()->GetTaskList().size(), 100u);
  EXPECT_EQ(Ids().front(), 1);
  // Id 1 comes at i = 0, 100, up to 2900, so the last entry has won.
  EXPECT_EQ(ctrl.GetData()->GetTaskInfo(1)->title, "第2900");
  EXPECT_EQ(ctrl.GetData()->GetAcceptTaskList().size(), 1u);
  // One line sums up the whole list, not one per repeated entry.
  EXPECT_EQ(LogCount("SCTaskList.tasks: 3000 entries for 100 task ids"), 1u);
  EXPECT_EQ(LogCount("SCTaskList.accept_tasks: 2 entries for 1 task ids"), 1u);
  // A list without repeats says nothing.
  ClearLog();
  SCTaskList plain;
  plain.tasks = {Task(1), Task(2)};
  In(plain);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(LogHas("SCTaskList"));
}

TEST_F(TaskCtrlTest, AChangeOfATaskTheListNeverHeldIsDropped) {
  SCTaskList list;
  list.tasks = {Task(1), Task(2)};
  In(list);
  // A null line means the change must be applied without any SCTaskChange line in the log.
  struct Case {
    const char* what;
    SCTaskChange change;
    std::vector<int> ids;
    const char* line;
  } cases[] = {
      {"progress of a task never held", {2, Task(99, TaskState::Complete)}, {1, 2}, "change of task 99 that the list does not hold"},
      {"a hand-in of a task never held", {3, Task(98)}, {1, 2}, "task 98 handed in that the list does not hold"},
      {"progress of a held task", {2, Task(2, TaskState::Complete)}, {1, 2}, nullptr},
      {"an added task", {1, Task(3)}, {1, 2, 3}, nullptr},
      {"a hand-in of a held task", {3, Task(1)}, {2, 3}, nullptr},
  };
  // The cases share one model and depend on their order: {1, 2} gains 3, then loses 1, which
  // leaves {2, 3}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    In(c.change);
    EXPECT_EQ(Ids(), c.ids);
    if (c.line) {
      EXPECT_EQ(LogCount(c.line), 1u);
    } else {
      EXPECT_FALSE(LogHas("SCTaskChange"));
    }
  }
  // The ids alone cannot show that the third case changed the state of task 2.
  EXPECT_EQ(ctrl.GetData()->GetTaskInfo(2)->task_state, TaskState::Complete);
}

}  // namespace
