#pragma once
#include "game/common/base_controller.h"

class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl> {
 public:
  ExchangeCtrl();
};
