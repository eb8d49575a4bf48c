#pragma once
// BossRewardCtrl: the boss bounty's controller. So far it keeps the bounty state in its model.
#include <memory>

#include "game/boss_reward/boss_reward_data.h"
#include "game/common/base_controller.h"

class BossRewardCtrl : public BaseController, public Singleton<BossRewardCtrl> {
 public:
  BossRewardCtrl();
  ~BossRewardCtrl() override;

  std::unique_ptr<BossRewardData> data = std::make_unique<BossRewardData>();

 private:
  void OnGetBossRewardResponse(const SCGetBossRewardResponse& msg);
};
