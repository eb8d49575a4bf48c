#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/hundred_activity/hund_red_activity_data.h"

class HundRedActivityCtrl : public BaseController, public Singleton<HundRedActivityCtrl> {
 public:
  HundRedActivityCtrl();
  std::unique_ptr<HundRedActivityData> data = std::make_unique<HundRedActivityData>();
};
