#pragma once
#include "game/common/base_controller.h"

class HallowCtrl : public BaseController, public Singleton<HallowCtrl> {
 public:
  HallowCtrl();
};
