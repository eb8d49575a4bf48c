#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

FeiShengGiftCtrl::FeiShengGiftCtrl() : Singleton(this, "[FeiShengGiftCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&FeiShengGiftCtrl::OnFeiShengGiftInfoAndData);
}

void FeiShengGiftCtrl::OnFeiShengGiftInfoAndData(const SCFeiShengGiftInfoAndData& msg) {
  data->nState = msg.nState;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
