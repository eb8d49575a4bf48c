#pragma once
#include "game/common/base_controller.h"

class DigGoldCtrl : public BaseController, public Singleton<DigGoldCtrl> {
 public:
  DigGoldCtrl();
};
