#pragma once
#include "game/common/base_controller.h"

class MilitaryTurntableCtrl : public BaseController, public Singleton<MilitaryTurntableCtrl> {
 public:
  MilitaryTurntableCtrl();
};
