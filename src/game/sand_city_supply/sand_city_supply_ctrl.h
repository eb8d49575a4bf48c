#pragma once
#include "game/common/base_controller.h"

class SandCitySupplyCtrl : public BaseController, public Singleton<SandCitySupplyCtrl> {
 public:
  SandCitySupplyCtrl();
};
