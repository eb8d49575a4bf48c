#pragma once
#include "game/common/base_controller.h"

class BrightFireworkCtrl : public BaseController, public Singleton<BrightFireworkCtrl> {
 public:
  BrightFireworkCtrl();
};
