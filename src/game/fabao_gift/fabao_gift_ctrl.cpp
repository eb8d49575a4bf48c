#include "game/fabao_gift/fabao_gift_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

FabaoGiftCtrl::FabaoGiftCtrl() : Singleton(this, "[FabaoGiftCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&FabaoGiftCtrl::OnFabaoGiftInfoAndData);
}

void FabaoGiftCtrl::OnFabaoGiftInfoAndData(const SCFabaoGiftInfoAndData& msg) {
  data->nState = msg.nState;
  data->nCurgrade = msg.nCurgrade;
  data->nUseCount = msg.nUseCount;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
