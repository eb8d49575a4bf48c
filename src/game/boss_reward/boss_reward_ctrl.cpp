#include "game/boss_reward/boss_reward_ctrl.h"

#include "game/boss_offer/boss_offer_ctrl.h"
#include "runtime/view/view_manager.h"
#include "game/map/map_ctrl.h"
#include "runtime/remind/remind_manager.h"

namespace {
// The teleport kind that moves the role to an NPC.
constexpr int kTransmitToNpc = 7;
}  // namespace

BossRewardCtrl::BossRewardCtrl() : Singleton(this, "[BossRewardCtrl] Attemp to create a singleton twice !") {
  // Registered here, ahead of BossOfferCtrl's handler: without it this model would stay empty,
  // the group reminders would never count and the near list would never mark a bounty boss.
  RegisterProtocol(&BossRewardCtrl::OnSCGetBossRewardResponse);
  if (RemindManager::Instance)
    for (const char* name : RemindName::BossReward)
      RemindManager::Instance->RegisterCheckRemind(
          [](const std::string& remind_name) {
            return BossRewardData::Instance ? BossRewardData::Instance->GetBossRewardRemind(remind_name) : 0;
          },
          name);
}

BossRewardCtrl::~BossRewardCtrl() {
  if (RemindManager::Instance)
    for (const char* name : RemindName::BossReward) RemindManager::Instance->UnRegisterCheckRemind(name);
}

void BossRewardCtrl::OnSCGetBossRewardResponse(const SCGetBossRewardResponse& msg) {
  data->SetBossRewardInfo(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::OpenserviceTreasure, TabIndex::boss_boss_reward);
  data->CheckBossRewardRemain();
}

void BossRewardCtrl::SendGetBossRewardReq(int boss_type) { BossOfferCtrl::SendGetBossRewardReq(boss_type); }

void BossRewardCtrl::SendTransmitNpc(int npc_id, int scene_id) { MapCtrl::FlyTo(kTransmitToNpc, npc_id, scene_id, 0); }
