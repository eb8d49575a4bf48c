/*
 * Stores each offer the server reports, settles a pending purchase, then brings the window and the
 * HUD into line with it. The model is updated before any view call, because the flushed views read
 * their values from it.
 */
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"

#include "game/common/view_def.h"
#include "game/heaven_good_gift/heaven_good_gift_view.h"
#include "game/recharge/real_money_purchase.h"
#include "game/time/time_ctrl.h"
#include "protocol/charge_msg.h"
#include "runtime/view/view_manager.h"

HeavenGoodGiftCtrl::HeavenGoodGiftCtrl()
    : Singleton(this, "[HeavenGoodGiftCtrl]:Attempt to create singleton twice!"), view_(std::make_unique<HeavenGoodGiftView>()) {
  RegisterProtocol(&HeavenGoodGiftCtrl::OnHeavenGoodGiftInfo);
  RegisterProtocol<CSRefreshHeavenGoodGift>();
}

// The view is told to tear itself down before its owner pointer is released.
HeavenGoodGiftCtrl::~HeavenGoodGiftCtrl() {
  if (view_) view_->DeleteMe();
  view_.reset();
}

void HeavenGoodGiftCtrl::OnHeavenGoodGiftInfo(const SCHeavenGoodGiftInfo& msg) {
  // Must be read before giftSub is stored below, or the first offer could no longer be told from
  // later ones.
  const bool first = !data->HasGift();
  data->openState = msg.flag == 1;
  data->expireTime = msg.expireTime;
  data->giftSub = msg.giftSub;
  data->giftGear = msg.giftGear;
  // A paid offer is delivered through the next state, whatever it says.
  PurchaseSettled(ChargeRmbId::HeavenGoodGift);
  ViewManager* vm = ViewManager::Instance;
  // Without a view manager the offer is still stored and the purchase settled.
  if (!vm) return;
  if (!data->IsOpen()) {
    vm->Close(ViewName::HeavenGoodGift);
  } else if (first && TimeCtrl::GetServerMiniTime() < static_cast<double>(data->GetExpireTime())) {
    vm->Open(ViewName::HeavenGoodGift);
  }
  vm->FlushView(ViewName::HeavenGoodGift, TabIndex::heaven_good_gift_1, "refresh_gift");
  vm->FlushView(ViewName::MainUi, 0, "update_heaven_good_gift");
}

void HeavenGoodGiftCtrl::ReqFresh(int giftSub, int giftGear) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRefreshHeavenGoodGift>();
  req.giftSub = giftSub;
  req.giftGear = giftGear;
  req.EncodeAndSend();
}
