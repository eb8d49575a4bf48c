/*
 * Keeps the current, acceptable and client-only task lists and tells listeners what changed.
 * Whole-list setters run their input through Build, while AddTask and UpdateTask hand over to each
 * other, so either can be called without knowing whether the task is listed. Changes to the
 * current list also refresh just_complete_ before Notify, so a listener asking
 * GetTaskIsJustComplete gets the answer for its own event.
 */
#include "runtime/models/task_data.h"

#include <algorithm>

TaskData::TaskData() : Singleton(this, "[TaskData] Attempt to create a singleton twice!") {}

TaskData::~TaskData() = default;

// A repeated id overwrites the earlier record but keeps its place: ids 7, 9, 7 give two rows, 7
// (last data) then 9.
TaskList TaskData::Build(std::vector<TaskVo> tasks) {
  TaskList out;
  for (auto& t : tasks) {
    auto same = std::find_if(out.begin(), out.end(), [&](const TaskPtr& p) { return p->task_id == t.task_id; });
    if (same != out.end())
      **same = std::move(t);
    else
      out.push_back(std::make_shared<TaskVo>(std::move(t)));
  }
  return out;
}

void TaskData::SetTaskList(std::vector<TaskVo> tasks) {
  // New records are built even for ids already listed, so a TaskPtr kept from before no longer
  // belongs to the list.
  tasks_ = Build(std::move(tasks));
  just_complete_ = 0;
  Notify("task_list", 0, std::nullopt);
}

void TaskData::AddTask(TaskVo task) {
  for (const auto& t : tasks_)
    if (t->task_id == task.task_id) return UpdateTask(std::move(task));
  const int id = task.task_id, state = task.task_state;
  tasks_.push_back(std::make_shared<TaskVo>(std::move(task)));
  just_complete_ = state == TaskState::Complete ? id : 0;
  Notify("add", id, state);
}

void TaskData::UpdateTask(TaskVo task) {
  auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const TaskPtr& p) { return p->task_id == task.task_id; });
  if (it == tasks_.end()) return AddTask(std::move(task));
  TaskVo& have = **it;
  // Compared before the overwrite below, as the old state is lost there; a task already complete
  // that is sent again gives "set_value".
  const bool completes = have.task_state != TaskState::Complete && task.task_state == TaskState::Complete;
  // The tracker's own marks stay with the record.
  const int64_t sort_index = have.sort_index;
  have = std::move(task);
  have.sort_index = sort_index;
  just_complete_ = completes ? have.task_id : 0;
  Notify(completes ? "complete" : "set_value", have.task_id, have.task_state);
}

void TaskData::FinishTask(int task_id) {
  // An id that is not listed ends here, without an event and with just_complete_ untouched.
  if (!std::erase_if(tasks_, [task_id](const TaskPtr& t) { return t->task_id == task_id; })) return;
  just_complete_ = 0;
  Notify("finish", task_id, std::nullopt);
}

void TaskData::SetAcceptTaskList(std::vector<TaskVo> tasks) {
  accept_ = Build(std::move(tasks));
  Notify("add_accept_list", 0, std::nullopt);
}

void TaskData::SetLocalTaskList(std::vector<TaskVo> tasks) { local_ = Build(std::move(tasks)); }

TaskVo* TaskData::GetTaskInfo(int task_id) const {
  // The search order decides when an id is in several lists: the current record wins, then the
  // acceptable one.
  for (const TaskList* l : {&tasks_, &accept_, &local_})
    for (const auto& t : *l)
      if (t->task_id == task_id) return t.get();
  return nullptr;
}

bool TaskData::GetSpecialQuestIsSetTop(int task_id, const TaskList& /*list*/) {
  auto it = special_quests.find(task_id);
  return it != special_quests.end() && it->second.set_top;
}

QuestViewValue TaskData::GetSpecialQuestsOpenView(int task_id) {
  auto it = special_quests.find(task_id);
  return it == special_quests.end() ? QuestViewValue{} : it->second.open_view;
}

CallbackHandle TaskData::ListenerTaskChange(const std::shared_ptr<ChangeFn>& fn) { return listeners_.Add(fn); }
CallbackHandle TaskData::ListenerTaskChange(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
void TaskData::UnListenerTaskChange(CallbackHandle h) { listeners_.Remove(h); }
void TaskData::UnListenerTaskChange(const std::shared_ptr<ChangeFn>& fn) { listeners_.Remove(fn); }
void TaskData::Notify(const std::string& reason, int task_id, std::optional<int> state) { listeners_.Call(reason, task_id, state); }
