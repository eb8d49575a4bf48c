#pragma once
#include "game/common/base_controller.h"

class LilianCtrl : public BaseController, public Singleton<LilianCtrl> {
 public:
  LilianCtrl();
};
