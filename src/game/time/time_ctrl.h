#pragma once
#include "game/common/base_controller.h"

class TimeCtrl : public BaseController, public Singleton<TimeCtrl> {
 public:
  TimeCtrl();
};
