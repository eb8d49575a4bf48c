#pragma once
#include "game/common/base_controller.h"

class PerloadCtrl : public BaseController, public Singleton<PerloadCtrl> {
 public:
  PerloadCtrl();
};
