#pragma once
// TaskData: the main role's tasks as the server reports them, in three lists: the current tasks,
// the tasks that can be accepted, and the rows the client makes up itself. Records are shared:
// the tracker writes `sort_index` on them and a dialog click may replace the target's id by the
// NPC's, and both are meant to land on the model's own record.
//
// Listeners are called as (reason, task_id, task_state) after each change; reason is one of
// "task_list" (the whole list was replaced; task_id 0, the list is GetTaskList), "add",
// "add_accept_list", "set_value", "complete" or "finish"; task_state is given where the change
// has one. Listeners follow CallbackList's identity rule: a shared function object registered
// twice is one listener, and it is dropped once its owner lets it go.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "runtime/models/callback_list.h"
#include "runtime/models/task_types.h"

struct TaskTargetVo {
  int target_type = 0;  // TaskTarget
  int id = 0;           // monster, item, NPC or boss id, by target type
  std::string name;
  int64_t cur_value = 0;
  int64_t target_value = 0;
  int scene_id = 0;
  int x = 0;  // tiles; 0 when the server gives no place
  int y = 0;
  FIELDS(target_type, id, name, cur_value, target_value, scene_id, x, y)
};

struct TaskNpcVo {
  int id = 0;
  std::string name;
  int scene_id = 0;
  int x = 0;
  int y = 0;
  FIELDS(id, name, scene_id, x, y)
};

struct TaskRewardVo {
  int id = 0;
  int reward_type = 0;
  int64_t count = 0;
  FIELDS(id, reward_type, count)
};

struct TaskVo {
  int task_id = 0;
  int task_type = 0;   // TaskType
  int task_state = 0;  // TaskState
  std::string title;
  std::optional<TaskTargetVo> target;
  std::optional<TaskNpcVo> npc;
  int reward_count = 0;
  std::vector<TaskRewardVo> reward_list;
  // Written by the tracker.
  int64_t sort_index = 0;
  bool is_show_accept_effect = false;
};

using TaskPtr = std::shared_ptr<TaskVo>;
using TaskList = std::vector<TaskPtr>;

// What a special quest names as its window: nothing, a text ("ViewName" or "ViewName#tab"), or
// a value of another kind, which the tracker refuses.
using QuestViewValue = std::variant<std::monostate, std::string, int64_t>;

class TaskData : public Singleton<TaskData> {
 public:
  using ChangeFn = CallbackList<std::string, int, std::optional<int>>::Fn;
  TaskData();
  ~TaskData();
  TaskData(const TaskData&) = delete;
  TaskData& operator=(const TaskData&) = delete;

  // Replaces the current list ("task_list"); a task listed twice keeps its last record.
  void SetTaskList(std::vector<TaskVo> tasks);
  // A new current task ("add"); a task already listed is updated instead.
  void AddTask(TaskVo task);
  // One task changed: "complete" when it became complete, else "set_value". The record is
  // updated in place, so holders of it see the change. An unknown task is added.
  void UpdateTask(TaskVo task);
  // The task was handed in: it leaves the current list ("finish").
  void FinishTask(int task_id);
  // Replaces the acceptable list ("add_accept_list").
  void SetAcceptTaskList(std::vector<TaskVo> tasks);
  // The client-only rows (no notification: their owner rebuilds the tracker).
  void SetLocalTaskList(std::vector<TaskVo> tasks);

  const TaskList& GetTaskList() const { return tasks_; }
  const TaskList& GetAcceptTaskList() const { return accept_; }
  const TaskList& GetLocalTaskList() const { return local_; }
  // The record of a current, acceptable or client-only task, or null.
  TaskVo* GetTaskInfo(int task_id) const;
  TaskVo* GetTaskByTaskId(int task_id) const { return GetTaskInfo(task_id); }
  // Whether the latest change made the task complete.
  bool GetTaskIsJustComplete(int task_id) const { return just_complete_ != 0 && just_complete_ == task_id; }

  // The registration functions are defined in the source file, so the callback list's code is
  // compiled there once and not in every file that registers a callback.
  CallbackHandle ListenerTaskChange(const std::shared_ptr<ChangeFn>& fn);
  CallbackHandle ListenerTaskChange(ChangeFn fn);
  void UnListenerTaskChange(CallbackHandle h);
  void UnListenerTaskChange(const std::shared_ptr<ChangeFn>& fn);

  // ---- class functions ----
  // Special quests: pinned to the top of the tracker, or naming the window a click opens. The
  // task feature fills the table; until then no task is special.
  struct SpecialQuest {
    bool set_top = false;
    QuestViewValue open_view;
  };
  static inline std::unordered_map<int, SpecialQuest> special_quests;
  static bool GetSpecialQuestIsSetTop(int task_id, const TaskList& list);
  static QuestViewValue GetSpecialQuestsOpenView(int task_id);
  // The tracker's dungeon filters, applied in this order. Their rules belong to the task
  // feature; until it gives them, each hands the list back unchanged.
  static TaskList SetMaterialFuBenTaskView(TaskList list) { return list; }
  static TaskList SetGameFuBenTaskView(TaskList list) { return list; }
  static TaskList HideChuMoTaskView(TaskList list) { return list; }

 private:
  void Notify(const std::string& reason, int task_id, std::optional<int> state);
  static TaskList Build(std::vector<TaskVo> tasks);

  TaskList tasks_, accept_, local_;
  int just_complete_ = 0;
  CallbackList<std::string, int, std::optional<int>> listeners_;
};
