#pragma once
#include "game/common/base_controller.h"

class VipFreeCtrl : public BaseController, public Singleton<VipFreeCtrl> {
 public:
  VipFreeCtrl();
};
