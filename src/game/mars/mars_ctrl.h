#pragma once
#include "game/common/base_controller.h"

class MarsCtrl : public BaseController, public Singleton<MarsCtrl> {
 public:
  MarsCtrl();
};
