#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_ran_king/cross_ran_king_data.h"

struct SCCrossRanKingState;

class CrossRanKingCtrl : public BaseController, public Singleton<CrossRanKingCtrl> {
 public:
  CrossRanKingCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnCrossRanKingState(const SCCrossRanKingState& msg);
  std::unique_ptr<CrossRanKingData> data = std::make_unique<CrossRanKingData>();
};
