#pragma once
#include "game/common/base_controller.h"

class BossKillActivityCtrl : public BaseController, public Singleton<BossKillActivityCtrl> {
 public:
  BossKillActivityCtrl();
};
