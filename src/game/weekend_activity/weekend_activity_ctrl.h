/*
 * Declares a singleton controller that owns its activity data, created by the member initializer
 * with the controller.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/weekend_activity/weekend_activity_data.h"

class WeekendActivityCtrl : public BaseController, public Singleton<WeekendActivityCtrl> {
 public:
  WeekendActivityCtrl();
  std::unique_ptr<WeekendActivityData> data = std::make_unique<WeekendActivityData>();
};
