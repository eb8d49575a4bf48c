#pragma once
#include "game/common/base_controller.h"

class FubenCtrl : public BaseController, public Singleton<FubenCtrl> {
 public:
  FubenCtrl();
};
