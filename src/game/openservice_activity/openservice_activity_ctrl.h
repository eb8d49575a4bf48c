#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/openservice_activity/openservice_activity_data.h"

class OpenserviceActivityCtrl : public BaseController, public Singleton<OpenserviceActivityCtrl> {
 public:
  OpenserviceActivityCtrl();
  std::unique_ptr<OpenserviceActivityData> data = std::make_unique<OpenserviceActivityData>();
};
