#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "game/shape_shift/shape_shift_data.h"

class ShapeShiftCtrl : public BaseController, public Singleton<ShapeShiftCtrl> {
 public:
  ShapeShiftCtrl();
  // The soul's level-up or use (flag of ReqISFlag). The feature's messages are not built yet:
  // the request is logged and kept in `requests`.
  void ReqIncarnationSoulLevelUp(int index, int flag);
  std::unique_ptr<ShapeShiftData> data = std::make_unique<ShapeShiftData>();
  std::vector<std::pair<int, int>> requests;
};
