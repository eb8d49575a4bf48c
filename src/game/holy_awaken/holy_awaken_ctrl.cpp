#include "game/holy_awaken/holy_awaken_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

HolyAwakenCtrl::HolyAwakenCtrl() : Singleton(this, "[HolyAwakenCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&HolyAwakenCtrl::OnHolyAwakenInfo);
}

void HolyAwakenCtrl::OnHolyAwakenInfo(const SCHolyAwakenInfo& msg) {
  data->isOpen = msg.isOpen;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
