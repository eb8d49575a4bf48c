#pragma once
// BossRewardData: the boss bounty as the server last sent it (SCGetBossRewardResponse): one
// record per bounty page, in page order, each with its bosses (killed 0 while alive) and its
// award flag. Empty until a response arrived.
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "protocol/boss_msg.h"

// The bounty pages of the server-exported BossRewardConfig: each page's bosses by monster id
// and the scene they live in. Set by the table's owner; none until then.
struct BossRewardBossCfg {
  int32_t bossId = 0;
  int32_t sceneId = 0;
};
struct BossRewardPageCfg {
  std::vector<BossRewardBossCfg> bossInfo;
};
struct BossRewardConfigTable {
  std::vector<BossRewardPageCfg> bossList;
};
inline std::shared_ptr<const BossRewardConfigTable> BossRewardConfig;

class BossRewardData : public Singleton<BossRewardData> {
 public:
  BossRewardData() : Singleton(this, "[BossRewardData] Attemp to create a singleton twice !") {}

  const std::vector<MsgBossRewardPage>& GetBossRewardList() const { return boss_reward_list_; }
  void SetBossRewardList(std::vector<MsgBossRewardPage> list) { boss_reward_list_ = std::move(list); }

 private:
  std::vector<MsgBossRewardPage> boss_reward_list_;
};
