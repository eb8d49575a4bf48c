#pragma once
#include "game/common/base_controller.h"

class FourInagesCtrl : public BaseController, public Singleton<FourInagesCtrl> {
 public:
  FourInagesCtrl();
};
