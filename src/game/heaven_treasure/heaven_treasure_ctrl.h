#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/heaven_treasure/heaven_treasure_data.h"

class HeavenTreasureCtrl : public BaseController, public Singleton<HeavenTreasureCtrl> {
 public:
  HeavenTreasureCtrl();
  std::unique_ptr<HeavenTreasureData> data = std::make_unique<HeavenTreasureData>();
};
