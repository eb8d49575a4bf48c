#pragma once
#include "game/common/base_controller.h"

class LuckyTurntableCtrl : public BaseController, public Singleton<LuckyTurntableCtrl> {
 public:
  LuckyTurntableCtrl();
};
