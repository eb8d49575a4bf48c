#pragma once
#include "game/common/base_controller.h"

class CommonOTActivityCtrl : public BaseController, public Singleton<CommonOTActivityCtrl> {
 public:
  CommonOTActivityCtrl();
};
