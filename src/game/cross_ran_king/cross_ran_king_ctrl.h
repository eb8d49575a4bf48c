#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_ran_king/cross_ran_king_data.h"

class CrossRanKingCtrl : public BaseController, public Singleton<CrossRanKingCtrl> {
 public:
  CrossRanKingCtrl();
  std::unique_ptr<CrossRanKingData> data = std::make_unique<CrossRanKingData>();
};
