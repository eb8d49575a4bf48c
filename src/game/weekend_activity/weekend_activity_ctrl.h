#pragma once
#include "game/common/base_controller.h"

class WeekendActivityCtrl : public BaseController, public Singleton<WeekendActivityCtrl> {
 public:
  WeekendActivityCtrl();
};
