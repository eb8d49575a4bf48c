/*
 * Counts the bag pieces that fit each exchange task and keeps the tasks in display order. The
 * config tasks are copied once into rows_; CheckEquipData then refreshes counts and states in
 * place, sorts the rows and files the counts in eqList under the task index. Counts and order stay
 * as of the last CheckEquipData, so it has to run again after the bag or the task state changes.
 */
#include "game/holy_clothes/holy_clothes_task_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/bag_data.h"

HolyClothesTaskData::HolyClothesTaskData() : Singleton(this, "[HolyClothesTaskData] attempt to create singleton twice!") {}

int HolyClothesTaskData::GetTaskInfoByIndex(int index) const {
  if (!taskInfo) return 0;
  auto it = taskInfo->find(index);
  return it == taskInfo->end() ? 0 : it->second;
}

int HolyClothesTaskData::GetTaskEquipCount(int index) const {
  auto it = eqList.find(index);
  return it == eqList.end() ? 0 : it->second;
}

const std::vector<MindTaskRow>& HolyClothesTaskData::GetConfig() const {
  if (!rows_) {
    rows_.emplace();
    if (const GodSoulAwakeTable* t = GodSoulAwakeCfg.get())
      for (const GodSoulTask& task : t->TaskInfo) rows_->push_back(MindTaskRow{task, 0, 0});
  }
  return *rows_;
}

int64_t HolyClothesTaskData::AwardOf(const GodSoulTask& task) {
  return task.award && !task.award->empty() ? task.award->front().count : 0;
}

void HolyClothesTaskData::CheckEquipData() {
  // Called for its side effect: it fills rows_, which is dereferenced below.
  GetConfig();
  const BagData* bag = BagData::Instance;
  for (MindTaskRow& row : *rows_) {
    const std::pair<int, int> need{row.task.consumeLevel.size() > 0 ? row.task.consumeLevel[0] : 0,
                                   row.task.consumeLevel.size() > 1 ? row.task.consumeLevel[1] : 0};
    int count = 0;
    for (const LooseValue& type : row.task.consumeType) {
      if (!type.IsNumber()) {
        DebugLog("[HolyClothesTaskData] GodSoulAwakeCfg task " + std::to_string(row.task.index) + ": consumeType \"" +
                 type.AsText() + "\" is no number, skipped");
        continue;
      }
      if (bag) count += bag->getEQCountByLevelAndType(need, static_cast<int>(type.AsInt()));
    }
    row.hasCount = count;
    eqList[row.task.index] = count;
    row.state = GetTaskInfoByIndex(row.task.index) == 1 ? 1 : 0;
  }
  // The score of a against b: 100 not done (only with the state), 50 more than enough pieces,
  // 30 the lower index; the higher score first.
  const bool with_state = taskInfo.has_value();
  // The weights rank the rules, since 100 outweighs 50 + 30 and 50 outweighs 30. With the state
  // known, an open task of index 3 without pieces scores 100 against 80 for a done task of index 1
  // with a surplus, so it comes first.
  auto score = [with_state](const MindTaskRow& a, const MindTaskRow& b) {
    int s = 0;
    if (with_state && a.state != 1) s += 100;
    if (a.hasCount > a.task.consumeNum) s += 50;
    if (a.task.index < b.task.index) s += 30;
    return s;
  };
  std::stable_sort(rows_->begin(), rows_->end(),
                   [&](const MindTaskRow& a, const MindTaskRow& b) { return score(a, b) > score(b, a); });
}
