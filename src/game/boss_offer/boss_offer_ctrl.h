#pragma once
#include <memory>

#include "game/boss_offer/boss_offer_data.h"
#include "game/common/base_controller.h"

class BossOfferCtrl : public BaseController, public Singleton<BossOfferCtrl> {
 public:
  BossOfferCtrl();
  std::unique_ptr<BossOfferData> data = std::make_unique<BossOfferData>();
};
