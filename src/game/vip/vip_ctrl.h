#pragma once
#include "game/common/base_controller.h"

class VipCtrl : public BaseController, public Singleton<VipCtrl> {
 public:
  VipCtrl();
};
