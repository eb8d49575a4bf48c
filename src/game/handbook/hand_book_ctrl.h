#pragma once
#include "game/common/base_controller.h"

class HandBookCtrl : public BaseController, public Singleton<HandBookCtrl> {
 public:
  HandBookCtrl();
};
