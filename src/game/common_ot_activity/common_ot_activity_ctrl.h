#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common_ot_activity/common_ot_activity_data.h"

class CommonOTActivityCtrl : public BaseController, public Singleton<CommonOTActivityCtrl> {
 public:
  CommonOTActivityCtrl();
  std::unique_ptr<CommonOTActivityData> data = std::make_unique<CommonOTActivityData>();
};
