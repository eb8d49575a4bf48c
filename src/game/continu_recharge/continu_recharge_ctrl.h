#pragma once
#include "game/common/base_controller.h"

class ContinuRechargeCtrl : public BaseController, public Singleton<ContinuRechargeCtrl> {
 public:
  ContinuRechargeCtrl();
};
