#pragma once
#include "game/common/base_controller.h"

class MedalCtrl : public BaseController, public Singleton<MedalCtrl> {
 public:
  MedalCtrl();
};
