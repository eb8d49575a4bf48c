#pragma once
#include "game/common/base_controller.h"

class BossIllustratedCtrl : public BaseController, public Singleton<BossIllustratedCtrl> {
 public:
  BossIllustratedCtrl();
};
