/*
 * A controller with no state or handlers of its own.
 */
#pragma once
#include "game/common/base_controller.h"

class StrategyCtrl : public BaseController, public Singleton<StrategyCtrl> {
 public:
  StrategyCtrl();
};
