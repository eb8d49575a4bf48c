#pragma once
#include "game/common/base_controller.h"

class BossOfferCtrl : public BaseController, public Singleton<BossOfferCtrl> {
 public:
  BossOfferCtrl();
};
