#include "game/boss_offer/boss_offer_data.h"

#include <algorithm>

#include "runtime/models/task_data.h"

bool BossOfferData::IsOpen() const {
  if (TaskData::Instance) {
    for (int id : open_task_ids)
      if (TaskData::Instance->GetTaskInfo(id)) return true;
  }
  return std::any_of(groups.begin(), groups.end(), [](const Group& g) {
    return g.award_flag == 0 || g.award_flag == 1 ||
           std::any_of(g.boss_killed.begin(), g.boss_killed.end(), [](bool k) { return !k; });
  });
}
