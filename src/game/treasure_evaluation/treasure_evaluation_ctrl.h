#pragma once
#include "game/common/base_controller.h"

class TreasureEvaluationCtrl : public BaseController, public Singleton<TreasureEvaluationCtrl> {
 public:
  TreasureEvaluationCtrl();
};
