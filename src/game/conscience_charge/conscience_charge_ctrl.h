#pragma once
#include "game/common/base_controller.h"

class ConscienceChargeCtrl : public BaseController, public Singleton<ConscienceChargeCtrl> {
 public:
  ConscienceChargeCtrl();
};
