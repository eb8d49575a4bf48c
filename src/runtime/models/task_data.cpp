#include "runtime/models/task_data.h"

#include "base/log.h"

TaskData::TaskData() : Singleton(this, "[TaskData] Attempt to create a singleton twice!") {}

TaskData::~TaskData() = default;

void TaskData::SetTaskList(std::vector<TaskVo> tasks) {
  tasks_.clear();
  for (const auto& t : tasks) {
    bool dup = false;
    for (auto& have : tasks_) {
      if (have.task_id == t.task_id) {
        have = t;
        dup = true;
      }
    }
    if (!dup) tasks_.push_back(t);
  }
  listeners_.Call(TaskChangeReason::List, 0);
}

void TaskData::SetTask(const TaskVo& task) {
  for (auto& t : tasks_) {
    if (t.task_id == task.task_id) {
      t = task;
      listeners_.Call(TaskChangeReason::Update, task.task_id);
      return;
    }
  }
  tasks_.push_back(task);
  listeners_.Call(TaskChangeReason::Add, task.task_id);
}

void TaskData::RemoveTask(int task_id) {
  if (!std::erase_if(tasks_, [task_id](const TaskVo& t) { return t.task_id == task_id; })) return;
  listeners_.Call(TaskChangeReason::Remove, task_id);
}

const TaskVo* TaskData::GetTaskInfo(int task_id) const {
  for (const auto& t : tasks_)
    if (t.task_id == task_id) return &t;
  return nullptr;
}
