#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/gift_direct_purchase/gift_direct_purchase_data.h"

struct SCDirectBuyGiftState;

class GiftDirectPurchaseCtrl : public BaseController, public Singleton<GiftDirectPurchaseCtrl> {
 public:
  GiftDirectPurchaseCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnDirectBuyGiftState(const SCDirectBuyGiftState& msg);
  std::unique_ptr<GiftDirectPurchaseData> data = std::make_unique<GiftDirectPurchaseData>();
};
