#pragma once
#include "game/common/base_controller.h"

class CelebrateLanternCtrl : public BaseController, public Singleton<CelebrateLanternCtrl> {
 public:
  CelebrateLanternCtrl();
};
