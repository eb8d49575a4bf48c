#pragma once
// BossRewardData: the boss bounty as the server last sent it (SCGetBossRewardResponse): one
// record per bounty page, in page order, each with its bosses (killed 0 while alive) and its
// award flag. Empty until a response arrived.
#include <vector>

#include "base/singleton.h"
#include "config/server/boss_scene_tables.h"
#include "protocol/boss_msg.h"

class BossRewardData : public Singleton<BossRewardData> {
 public:
  BossRewardData() : Singleton(this, "[BossRewardData] Attemp to create a singleton twice !") {}

  const std::vector<MsgBossRewardPage>& GetBossRewardList() const { return boss_reward_list_; }
  void SetBossRewardList(std::vector<MsgBossRewardPage> list) { boss_reward_list_ = std::move(list); }

 private:
  std::vector<MsgBossRewardPage> boss_reward_list_;
};
