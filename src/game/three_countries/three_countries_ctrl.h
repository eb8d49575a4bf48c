#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/three_countries/three_countries_data.h"

class ThreeCountriesCtrl : public BaseController, public Singleton<ThreeCountriesCtrl> {
 public:
  ThreeCountriesCtrl();
  std::unique_ptr<ThreeCountriesData> data = std::make_unique<ThreeCountriesData>();
};
