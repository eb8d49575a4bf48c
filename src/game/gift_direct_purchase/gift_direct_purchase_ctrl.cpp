/*
 * Carries the gift state from the server into the model and passes the change on to the window,
 * the reminder, the HUD and the purchase settlement. The constructor registers the message handler
 * and the request type, and ties the reminder count to the model. The handler stores everything
 * before it redraws, because the views read the model and not the message.
 */
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"

#include "game/common/view_def.h"
#include "game/gift_direct_purchase/gift_direct_purchase_view.h"
#include "game/recharge/real_money_purchase.h"
#include "protocol/charge_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

GiftDirectPurchaseCtrl::GiftDirectPurchaseCtrl()
    : Singleton(this, "[GiftDirectPurchaseCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<GiftDirectPurchaseData>()),
      view_(std::make_unique<GiftDirectPurchaseView>()) {
  RegisterProtocol(&GiftDirectPurchaseCtrl::OnSCDirectBuyGiftState);
  RegisterProtocol<CSDirectBuyGiftStateReq>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string&) { return data->GetRemindNum(); }, RemindName::GiftDirectPurchase);
    rm->SetRemindGroup(RemindGroupName::GiftDirectPurchase, {RemindName::GiftDirectPurchase});
  }
}

GiftDirectPurchaseCtrl::~GiftDirectPurchaseCtrl() {
  // The registered callback captures this and reads data, so it has to go before data is released.
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::GiftDirectPurchase);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void GiftDirectPurchaseCtrl::OnSCDirectBuyGiftState(const SCDirectBuyGiftState& msg) {
  // Both words are read before SetBuyInfo overwrites them, since the comparison at the end needs
  // the old values.
  const int64_t daily = data->GetBuyInfoWord(GiftDirectPurchaseData::Daily);
  const int64_t week = data->GetBuyInfoWord(GiftDirectPurchaseData::Week);
  data->SetState(msg.nState);
  data->SetBuyInfo(msg);
  data->SetStageAward(msg.nStageAward, msg.nStageAwardWeek);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::GiftDirectPurchase, 0, "all");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GiftDirectPurchase);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  // Whole words are compared: going from 1 to 3 settles the daily product, and an equal or refused
  // word settles nothing.
  if (data->GetBuyInfoWord(GiftDirectPurchaseData::Daily) != daily) PurchaseSettled(ChargeRmbId::DirectBuyGiftDay);
  if (data->GetBuyInfoWord(GiftDirectPurchaseData::Week) != week) PurchaseSettled(ChargeRmbId::DirectBuyGiftWeek);
}

void GiftDirectPurchaseCtrl::SendDirectBuyGiftStateReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSDirectBuyGiftStateReq>().EncodeAndSend();
}
