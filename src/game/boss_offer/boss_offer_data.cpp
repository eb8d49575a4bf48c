#include "game/boss_offer/boss_offer_data.h"

#include "config/core/config_global.h"
#include "game/boss_reward/boss_reward_data.h"
#include "runtime/models/task_data.h"

bool BossOfferData::IsOpen() const {
  if (TaskData::Instance) {
    for (const TaskPtr& task : TaskData::Instance->GetTaskList()) {
      if (!task) continue;
      auto it = Config.BossBountyOpenTask.find(task->task_id);
      if (it != Config.BossBountyOpenTask.end() && it->second) return true;
    }
  }
  if (!BossRewardData::Instance) return false;
  for (const MsgBossRewardPage& page : BossRewardData::Instance->GetBossRewardList()) {
    if (page.award_flag == 0 || page.award_flag == 1) return true;
    for (const MsgBossRewardState& boss : page.boss_states)
      if (boss.killed == 0) return true;
  }
  return false;
}
