#pragma once
#include "game/common/base_controller.h"

class ThreeCountriesCtrl : public BaseController, public Singleton<ThreeCountriesCtrl> {
 public:
  ThreeCountriesCtrl();
};
