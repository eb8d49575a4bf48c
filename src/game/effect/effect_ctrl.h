#pragma once
#include "game/common/base_controller.h"

class EffectCtrl : public BaseController, public Singleton<EffectCtrl> {
 public:
  EffectCtrl();
};
