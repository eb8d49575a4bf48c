#pragma once
#include "game/common/base_controller.h"

class FightCtrl : public BaseController, public Singleton<FightCtrl> {
 public:
  FightCtrl();
};
