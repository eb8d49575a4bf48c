#pragma once
#include "game/common/base_controller.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();
};
