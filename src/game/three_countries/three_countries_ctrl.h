#pragma once
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "game/three_countries/three_countries_data.h"

class ThreeCountriesCtrl : public BaseController, public Singleton<ThreeCountriesCtrl> {
 public:
  ThreeCountriesCtrl();
  // The three-countries request (op_type 1: put on the piece of that instance).
  static void CSThreeCountriesReq(int op_type, int64_t series);
  std::unique_ptr<ThreeCountriesData> data = std::make_unique<ThreeCountriesData>();
};
