#pragma once
// HolyClothesTaskData: the soul gear's equipment exchange tasks (TaskInfo of GodSoulAwakeCfg)
// with the bag's matching pieces counted and the task state the server pushes (SCMindTaskInfo:
// task index -> 1 for a done task; nothing until it arrives).
//
// CheckEquipData recounts each task (the bag's unwashed pieces of its types with the required
// circle, or level, it asks) and sorts the tasks: once the state has arrived tasks not done come
// first; then tasks holding more pieces than they take; then the lower index.
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/holy_clothes_table.h"

struct MindTaskRow {
  GodSoulTask task;
  int hasCount = 0;
  int state = 0;  // 1 for a done task
};

class HolyClothesTaskData : public Singleton<HolyClothesTaskData> {
 public:
  HolyClothesTaskData();
  HolyClothesTaskData(const HolyClothesTaskData&) = delete;
  HolyClothesTaskData& operator=(const HolyClothesTaskData&) = delete;

  void SetTaskInfo(const std::map<int32_t, int32_t>& mind_task_info) { taskInfo = mind_task_info; }
  bool HasTaskInfo() const { return taskInfo.has_value(); }
  int GetTaskInfoByIndex(int index) const;
  int GetTaskEquipCount(int index) const;
  // The task rows in their last sorted order (the table's order before the first count).
  const std::vector<MindTaskRow>& GetConfig() const;
  void CheckEquipData();
  // The soul points a task gives (its first award entry's count; 0 without one).
  static int64_t AwardOf(const GodSoulTask& task);

 private:
  std::optional<std::map<int32_t, int32_t>> taskInfo;
  std::map<int, int> eqList;
  mutable std::optional<std::vector<MindTaskRow>> rows_;
};
