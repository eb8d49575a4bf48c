#pragma once
#include "game/common/base_controller.h"

class ProfessionAwakenCtrl : public BaseController, public Singleton<ProfessionAwakenCtrl> {
 public:
  ProfessionAwakenCtrl();
};
