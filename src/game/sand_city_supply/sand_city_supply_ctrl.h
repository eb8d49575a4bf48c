/*
 * Owns the supply's data from construction on, so the data lives exactly as long as the
 * controller.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/sand_city_supply/sand_city_supply_data.h"

class SandCitySupplyCtrl : public BaseController, public Singleton<SandCitySupplyCtrl> {
 public:
  SandCitySupplyCtrl();
  std::unique_ptr<SandCitySupplyData> data = std::make_unique<SandCitySupplyData>();
};
