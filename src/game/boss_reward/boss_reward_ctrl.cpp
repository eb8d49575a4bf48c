#include "game/boss_reward/boss_reward_ctrl.h"

BossRewardCtrl::BossRewardCtrl() : Singleton(this, "[BossRewardCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&BossRewardCtrl::OnGetBossRewardResponse);
}

BossRewardCtrl::~BossRewardCtrl() = default;

void BossRewardCtrl::OnGetBossRewardResponse(const SCGetBossRewardResponse& msg) {
  data->SetBossRewardList(msg.boss_reward_list);
}
