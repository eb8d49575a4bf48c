#pragma once
#include "game/common/base_controller.h"

class BossRewardCtrl : public BaseController, public Singleton<BossRewardCtrl> {
 public:
  BossRewardCtrl();
};
