#pragma once
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "game/three_countries/three_countries_data.h"

struct SCThreeCountriesState;

class ThreeCountriesCtrl : public BaseController, public Singleton<ThreeCountriesCtrl> {
 public:
  ThreeCountriesCtrl();
  // The three-countries request (op_type 1: put on the piece of that instance).
  static void CSThreeCountriesReq(int op_type, int64_t series);
  // The server's state: replaces the model's open flag, open tabs, worn pieces and equipment
  // scores, fires its change and has the boss reminder recounted. A country outside 1 to 4, a
  // worn record whose item has no config and a score below 0 are logged and left out; the rest
  // is kept.
  void OnSCThreeCountriesState(const SCThreeCountriesState& msg);
  std::unique_ptr<ThreeCountriesData> data = std::make_unique<ThreeCountriesData>();
};
