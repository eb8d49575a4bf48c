#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/gift_direct_purchase/gift_direct_purchase_data.h"

class GiftDirectPurchaseCtrl : public BaseController, public Singleton<GiftDirectPurchaseCtrl> {
 public:
  GiftDirectPurchaseCtrl();
  std::unique_ptr<GiftDirectPurchaseData> data = std::make_unique<GiftDirectPurchaseData>();
};
