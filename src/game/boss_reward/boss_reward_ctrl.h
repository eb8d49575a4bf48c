#pragma once
// BossRewardCtrl: the bounty state for the client outside the offer window. It keeps the last
// SCGetBossRewardResponse in its model, flushes the treasure window's bounty page, recounts the
// twelve group reminders, claims a group's reward and teleports the role to an NPC.
//
// BossOfferCtrl, made after this controller, handles the same message for the offer model and
// fires BOUNTY_BOSS_INFO_CHANGE once both models hold it; this handler does not fire it, or the
// bounty panel would read the offer model before its update.
#include <memory>

#include "game/boss_reward/boss_reward_data.h"
#include "game/boss_reward/boss_reward_view.h"
#include "game/common/base_controller.h"

class BossRewardCtrl : public BaseController, public Singleton<BossRewardCtrl> {
 public:
  BossRewardCtrl();
  ~BossRewardCtrl() override;

  void OnSCGetBossRewardResponse(const SCGetBossRewardResponse& msg);
  // Claims a group's reward (boss_type = the group number).
  static void SendGetBossRewardReq(int boss_type);
  // Asks the server to move the role to an NPC of a scene.
  void SendTransmitNpc(int npc_id, int scene_id);

  std::unique_ptr<BossRewardData> data = std::make_unique<BossRewardData>();
  std::unique_ptr<TreasureBountyView> view = std::make_unique<TreasureBountyView>();
};
