#pragma once
#include "game/common/base_controller.h"

class BloodPackageCtrl : public BaseController, public Singleton<BloodPackageCtrl> {
 public:
  BloodPackageCtrl();
};
