#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/heaven_treasure/heaven_treasure_data.h"

struct SCTreasureState;

class HeavenTreasureCtrl : public BaseController, public Singleton<HeavenTreasureCtrl> {
 public:
  HeavenTreasureCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnTreasureState(const SCTreasureState& msg);
  std::unique_ptr<HeavenTreasureData> data = std::make_unique<HeavenTreasureData>();
};
