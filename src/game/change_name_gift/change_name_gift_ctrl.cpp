#include "game/change_name_gift/change_name_gift_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

ChangeNameGiftCtrl::ChangeNameGiftCtrl() : Singleton(this, "[ChangeNameGiftCtrl] attempt to create singleton twice!") {
  RegisterProtocol(&ChangeNameGiftCtrl::OnChangeNameGiftInfo);
}

void ChangeNameGiftCtrl::OnChangeNameGiftInfo(const SCChangeNameGiftInfo& msg) {
  data->buy_flag = msg.buy_flag;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
