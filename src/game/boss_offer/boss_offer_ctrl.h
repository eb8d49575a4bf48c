#pragma once
// BossOfferCtrl: keeps the boss offer's model from SCGetBossRewardResponse (which also answers a
// claim), flushes the offer window and tells the client the bounty changed; sends the claim. It
// owns the offer window.
#include <memory>

#include "game/boss_offer/boss_offer_data.h"
#include "game/boss_offer/boss_offer_view.h"
#include "game/common/base_controller.h"

class BossOfferCtrl : public BaseController, public Singleton<BossOfferCtrl> {
 public:
  BossOfferCtrl();
  void OnSCGetBossRewardResponse(const SCGetBossRewardResponse& msg);
  // Claims a group's reward (boss_type = the group number).
  static void SendGetBossRewardReq(int boss_type);
  std::unique_ptr<BossOfferData> data = std::make_unique<BossOfferData>();
  std::unique_ptr<BossOfferView> view = std::make_unique<BossOfferView>();
};
