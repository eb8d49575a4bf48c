#pragma once
#include "game/common/base_controller.h"

class GuajiCtrl : public BaseController, public Singleton<GuajiCtrl> {
 public:
  GuajiCtrl();
};
