#pragma once
#include "game/common/base_controller.h"

class ShapeShiftCtrl : public BaseController, public Singleton<ShapeShiftCtrl> {
 public:
  ShapeShiftCtrl();
};
