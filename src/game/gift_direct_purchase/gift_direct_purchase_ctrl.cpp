#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"

GiftDirectPurchaseCtrl::GiftDirectPurchaseCtrl()
    : Singleton(this, "[GiftDirectPurchaseCtrl]:Attempt to create singleton twice!") {}
