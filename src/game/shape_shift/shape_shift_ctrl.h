#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/shape_shift/shape_shift_data.h"

class ShapeShiftCtrl : public BaseController, public Singleton<ShapeShiftCtrl> {
 public:
  ShapeShiftCtrl();
  std::unique_ptr<ShapeShiftData> data = std::make_unique<ShapeShiftData>();
};
