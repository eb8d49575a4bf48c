#pragma once
#include "game/common/base_controller.h"

class HeavenTreasureCtrl : public BaseController, public Singleton<HeavenTreasureCtrl> {
 public:
  HeavenTreasureCtrl();
};
