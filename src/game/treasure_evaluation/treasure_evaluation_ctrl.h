#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/treasure_evaluation/treasure_evaluation_data.h"

class TreasureEvaluationCtrl : public BaseController, public Singleton<TreasureEvaluationCtrl> {
 public:
  TreasureEvaluationCtrl();
  std::unique_ptr<TreasureEvaluationData> data = std::make_unique<TreasureEvaluationData>();
};
