#pragma once
#include "game/common/base_controller.h"

class SuperQQCtrl : public BaseController, public Singleton<SuperQQCtrl> {
 public:
  SuperQQCtrl();
};
