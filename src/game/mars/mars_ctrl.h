#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/mars/mars_data.h"

class MarsCtrl : public BaseController, public Singleton<MarsCtrl> {
 public:
  MarsCtrl();
  std::unique_ptr<MarsData> data = std::make_unique<MarsData>();
};
