#pragma once
#include "game/common/base_controller.h"

class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl();
};
