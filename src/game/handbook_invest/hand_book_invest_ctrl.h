#pragma once
#include "game/common/base_controller.h"

class HandBookInvestCtrl : public BaseController, public Singleton<HandBookInvestCtrl> {
 public:
  HandBookInvestCtrl();
};
