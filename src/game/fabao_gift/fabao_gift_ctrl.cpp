/*
 * Connects the server's offer state to the model and the views that show it. The handler stores
 * the message before it touches a view, so a redraw reads the new state. Sending the buy request
 * changes nothing here.
 */
#include "game/fabao_gift/fabao_gift_ctrl.h"

#include "game/common/view_def.h"
#include "game/fabao_gift/fa_bao_gift_view.h"
#include "protocol/gift_pack_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

FabaoGiftCtrl::FabaoGiftCtrl()
    : Singleton(this, "[FabaoGiftCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<FaBaoGiftData>()),
      view_(std::make_unique<FaBaoGiftView>()) {
  RegisterProtocol(&FabaoGiftCtrl::OnFabaoGiftInfoAndData);
}

FabaoGiftCtrl::~FabaoGiftCtrl() {
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void FabaoGiftCtrl::OnFabaoGiftInfoAndData(const SCFabaoGiftInfoAndData& msg) {
  data->SetFaBaoGiftData(msg);
  ViewManager* vm = ViewManager::Instance;
  // Without a view manager the model is still updated; the views are left alone.
  if (!vm) return;
  if (msg.nState == 0) {
    vm->Close(ViewName::FaBaoGift);
  } else {
    vm->FlushView(ViewName::FaBaoGift, 0, "all");
  }
  vm->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void FabaoGiftCtrl::SendFabaoGiftReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSFaBaoGiftBuyReq>().EncodeAndSend();
}
