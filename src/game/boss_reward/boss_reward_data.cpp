/*
 * Works out from the stored response whether the bounty is finished and which group reminders are
 * lit. A reminder's place in RemindName::BossReward is also its group's place in the list, so the
 * two must keep the same order.
 */
#include "game/boss_reward/boss_reward_data.h"

#include "game/boss/boss_data.h"
#include "runtime/remind/remind_manager.h"

bool BossRewardData::IsBossRewardFinish() const {
  if (!finish_count_) return false;
  const size_t groups = BossRewardConfig ? BossRewardConfig->bossList.size() : 0;
  // The sign is tested first: cast to size_t, a count of -1 would become a huge number and pass as
  // finished.
  return *finish_count_ >= 0 && static_cast<size_t>(*finish_count_) >= groups;
}

int BossRewardData::GetBossRewardRemind(const std::string& remind_name) const {
  if (boss_reward_list_.empty()) return 0;
  for (size_t k = 0; k < RemindName::BossReward.size(); ++k) {
    if (remind_name != RemindName::BossReward[k]) continue;
    // "BossReward5" has index 4, so with only three groups received it counts 0.
    if (k >= boss_reward_list_.size()) return 0;
    const MsgBossRewardPage& group = boss_reward_list_[k];
    return !group.boss_states.empty() && group.award_flag == 1 ? 1 : 0;
  }
  return 0;
}

void BossRewardData::CheckBossRewardRemain() const {
  if (!RemindManager::Instance) return;
  for (size_t k = 0; k < boss_reward_list_.size() && k < RemindName::BossReward.size(); ++k)
    RemindManager::Instance->DoRemind(RemindName::BossReward[k]);
}

const StdMonsterRow* BossRewardData::GetMosterCfg(int monster_id) { return BossData::GetStdMonster(monster_id); }
