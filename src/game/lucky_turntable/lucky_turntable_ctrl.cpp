#include "game/lucky_turntable/lucky_turntable_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

LuckyTurntableCtrl::LuckyTurntableCtrl() : Singleton(this, "[LuckyTurntableCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&LuckyTurntableCtrl::OnLuckyTurntableInfo);
}

void LuckyTurntableCtrl::OnLuckyTurntableInfo(const SCLuckyTurntableInfo& msg) {
  data->openFlag = msg.openFlag;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
