#pragma once
// GiftDirectPurchaseData: the direct-buy gift as the last SCDirectBuyGiftState reported it.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class GiftDirectPurchaseData {
 public:
  bool GetIsOpen() const { return nState > 0; }

  int nState = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::GiftDirectPurchase, [this] { return GetIsOpen(); }};
};
