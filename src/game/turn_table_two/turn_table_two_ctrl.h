#pragma once
#include "game/common/base_controller.h"

class TurnTableTwoCtrl : public BaseController, public Singleton<TurnTableTwoCtrl> {
 public:
  TurnTableTwoCtrl();
};
