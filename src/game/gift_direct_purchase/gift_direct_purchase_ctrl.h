#pragma once
#include "game/common/base_controller.h"

class GiftDirectPurchaseCtrl : public BaseController, public Singleton<GiftDirectPurchaseCtrl> {
 public:
  GiftDirectPurchaseCtrl();
};
