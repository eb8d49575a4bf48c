#pragma once
// TaskData: the main role's tasks by id, with change listeners called as (reason, task_id).
// Listeners follow CallbackList's identity rule: a shared function object registered twice is
// one listener, and it is dropped once its owner lets it go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "runtime/models/callback_list.h"

enum class TaskChangeReason { List = 0, Add, Update, Remove };

struct TaskVo {
  int task_id = 0;
  int task_type = 0;
  int state = 0;
  int64_t cur_value = 0;
  int64_t target_value = 0;
  std::string name;
};

class TaskData : public Singleton<TaskData> {
 public:
  using ChangeFn = CallbackList<TaskChangeReason, int>::Fn;
  TaskData();
  ~TaskData();
  TaskData(const TaskData&) = delete;
  TaskData& operator=(const TaskData&) = delete;

  // Replaces the whole list (one List notification with task id 0).
  void SetTaskList(std::vector<TaskVo> tasks);
  // Adds or updates one task.
  void SetTask(const TaskVo& task);
  void RemoveTask(int task_id);
  const std::vector<TaskVo>& GetTaskList() const { return tasks_; }
  const TaskVo* GetTaskInfo(int task_id) const;
  const TaskVo* GetTaskByTaskId(int task_id) const { return GetTaskInfo(task_id); }

  CallbackHandle ListenerTaskChange(const std::shared_ptr<ChangeFn>& fn) { return listeners_.Add(fn); }
  CallbackHandle ListenerTaskChange(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
  void UnListenerTaskChange(CallbackHandle h) { listeners_.Remove(h); }
  void UnListenerTaskChange(const std::shared_ptr<ChangeFn>& fn) { listeners_.Remove(fn); }

 private:
  std::vector<TaskVo> tasks_;
  CallbackList<TaskChangeReason, int> listeners_;
};
