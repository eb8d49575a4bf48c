#pragma once
#include "game/common/base_controller.h"

class MilitaryCtrl : public BaseController, public Singleton<MilitaryCtrl> {
 public:
  MilitaryCtrl();
};
