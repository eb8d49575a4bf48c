#pragma once
#include "game/common/base_controller.h"

class CrossKillBossCtrl : public BaseController, public Singleton<CrossKillBossCtrl> {
 public:
  CrossKillBossCtrl();
};
