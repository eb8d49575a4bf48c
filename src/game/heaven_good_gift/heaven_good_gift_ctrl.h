#pragma once
#include "game/common/base_controller.h"

class HeavenGoodGiftCtrl : public BaseController, public Singleton<HeavenGoodGiftCtrl> {
 public:
  HeavenGoodGiftCtrl();
};
