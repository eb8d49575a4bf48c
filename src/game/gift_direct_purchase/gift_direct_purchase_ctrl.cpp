#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

GiftDirectPurchaseCtrl::GiftDirectPurchaseCtrl()
    : Singleton(this, "[GiftDirectPurchaseCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&GiftDirectPurchaseCtrl::OnDirectBuyGiftState);
}

void GiftDirectPurchaseCtrl::OnDirectBuyGiftState(const SCDirectBuyGiftState& msg) {
  data->nState = msg.nState;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
