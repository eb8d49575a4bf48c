/*
 * Answers questions about bounty progress from the last stored group list. Answers are worked out
 * on each call, so they follow the latest SetBossRewardList. GetCurrentGroup decides whether
 * IsOpen holds once no opening task is held, while GetProgressIndex gives the window its starting
 * page.
 */
#include "game/boss_offer/boss_offer_data.h"

#include "config/core/config_global.h"
#include "game/boss/boss_data.h"
#include "game/boss_reward/boss_reward_data.h"
#include "runtime/models/task_data.h"

void BossOfferData::SetBossRewardList(std::vector<MsgBossRewardPage> list, int finish_count) {
  boss_reward_list_ = std::move(list);
  finish_count_ = finish_count;
}

int BossOfferData::GetBossListLength() const {
  return boss_reward_list_.empty() ? 1 : static_cast<int>(boss_reward_list_.size());
}

bool BossOfferData::IsBossRewardFinish() const {
  const int groups = BossRewardConfig ? static_cast<int>(BossRewardConfig->bossList.size()) : 0;
  // A count not yet received reads as 0, so with 12 configured groups 0 >= 12 is false; with no
  // configuration 0 >= 0 is true.
  return finish_count_.value_or(0) >= groups;
}

const StdMonsterRow* BossOfferData::GetMosterCfg(int monster_id) { return BossData::GetStdMonster(monster_id); }

std::pair<std::vector<MsgBossRewardState>, bool> BossOfferData::GetCurrentGroup() const {
  for (const MsgBossRewardPage& group : boss_reward_list_) {
    // The bosses are tested before the flag, so a living boss makes its group current whatever the
    // flag says.
    for (const MsgBossRewardState& boss : group.boss_states)
      if (boss.killed == 0) return {group.boss_states, false};
    if (group.award_flag == 0 || group.award_flag == 1) return {{}, false};
  }
  return {{}, true};
}

int BossOfferData::GetProgressIndex() const {
  int index = 1;
  // Flags 2, 2, 1, 0 give 3, the first unclaimed group when groups are claimed in order. With all
  // claimed the result is one past the list, and ChoosePage brings it back.
  for (const MsgBossRewardPage& group : boss_reward_list_)
    if (group.award_flag != 0 && group.award_flag != 1) ++index;
  return index;
}

bool BossOfferData::IsOpen() const {
  if (TaskData::Instance) {
    for (const TaskPtr& task : TaskData::Instance->GetTaskList()) {
      if (!task) continue;
      auto it = Config.BossBountyOpenTask.find(task->task_id);
      if (it != Config.BossBountyOpenTask.end() && it->second) return true;
    }
  }
  return !GetCurrentGroup().second;
}
