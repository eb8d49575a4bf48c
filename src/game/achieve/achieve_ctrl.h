#pragma once
#include "game/common/base_controller.h"

class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl> {
 public:
  AchieveCtrl();
};
