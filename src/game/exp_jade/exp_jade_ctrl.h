#pragma once
#include "game/common/base_controller.h"

class ExpJadeCtrl : public BaseController, public Singleton<ExpJadeCtrl> {
 public:
  ExpJadeCtrl();
};
