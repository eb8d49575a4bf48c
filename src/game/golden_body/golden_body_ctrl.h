#pragma once
#include "game/common/base_controller.h"

class GoldenBodyCtrl : public BaseController, public Singleton<GoldenBodyCtrl> {
 public:
  GoldenBodyCtrl();
};
