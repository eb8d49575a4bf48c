#pragma once
#include "game/common/base_controller.h"

class ActiveDegreeCtrl : public BaseController, public Singleton<ActiveDegreeCtrl> {
 public:
  ActiveDegreeCtrl();
};
