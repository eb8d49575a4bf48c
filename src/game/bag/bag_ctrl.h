#pragma once
#include "game/common/base_controller.h"

class BagCtrl : public BaseController, public Singleton<BagCtrl> {
 public:
  BagCtrl();
};
