#pragma once
#include "game/common/base_controller.h"

class HolyClothesCtrl : public BaseController, public Singleton<HolyClothesCtrl> {
 public:
  HolyClothesCtrl();
};
