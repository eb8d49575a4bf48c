#pragma once
#include "game/common/base_controller.h"

class CirclesCtrl : public BaseController, public Singleton<CirclesCtrl> {
 public:
  CirclesCtrl();
};
