#pragma once
#include "game/common/base_controller.h"

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl> {
 public:
  ChargeEveryDayCtrl();
};
