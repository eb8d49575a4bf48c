#include "game/heaven_treasure/heaven_treasure_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

HeavenTreasureCtrl::HeavenTreasureCtrl()
    : Singleton(this, "[HeavenTreasureCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&HeavenTreasureCtrl::OnTreasureState);
}

void HeavenTreasureCtrl::OnTreasureState(const SCTreasureState& msg) {
  data->SetTreasureState(msg.endTime);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
