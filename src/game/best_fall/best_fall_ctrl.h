#pragma once
#include "game/common/base_controller.h"

class BestFallCtrl : public BaseController, public Singleton<BestFallCtrl> {
 public:
  BestFallCtrl();
};
