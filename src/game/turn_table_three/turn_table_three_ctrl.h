#pragma once
#include "game/common/base_controller.h"

class TurnTableThreeCtrl : public BaseController, public Singleton<TurnTableThreeCtrl> {
 public:
  TurnTableThreeCtrl();
};
