#pragma once
#include "game/common/base_controller.h"

class MountsCtrl : public BaseController, public Singleton<MountsCtrl> {
 public:
  MountsCtrl();
};
