#pragma once
#include "game/common/base_controller.h"

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  ActivityCtrl();
};
