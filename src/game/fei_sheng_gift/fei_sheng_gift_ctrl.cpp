/*
 * Receives the gift's offer state, keeps it in the model and then updates the popup and the HUD.
 * The order matters because the popup draws from the model, not from the message. The buy request
 * does not advance the sequence locally; the purchase count comes with a state message.
 */
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"

#include "game/common/view_def.h"
#include "game/fei_sheng_gift/fei_sheng_gift_view.h"
#include "protocol/gift_pack_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

FeiShengGiftCtrl::FeiShengGiftCtrl()
    : Singleton(this, "[FeiShengGiftCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<FeiShengGiftData>()),
      view_(std::make_unique<FeiShengGiftView>()) {
  RegisterProtocol(&FeiShengGiftCtrl::OnFeiShengGiftInfoAndData);
}

FeiShengGiftCtrl::~FeiShengGiftCtrl() {
  // DeleteMe has to run while the view still exists; reset then frees it.
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void FeiShengGiftCtrl::OnFeiShengGiftInfoAndData(const SCFeiShengGiftInfoAndData& msg) {
  data->SetFeiShengGiftData(msg);
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (msg.nState == 0) {
    vm->Close(ViewName::FeiShengGift);
  } else {
    vm->FlushView(ViewName::FeiShengGift, 0, "all");
  }
  vm->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void FeiShengGiftCtrl::SendFeiShengGiftReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSFeiShengGiftBuyReq>().EncodeAndSend();
}
