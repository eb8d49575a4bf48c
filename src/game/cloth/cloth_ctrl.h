#pragma once
#include "game/common/base_controller.h"

class ClothCtrl : public BaseController, public Singleton<ClothCtrl> {
 public:
  ClothCtrl();
};
