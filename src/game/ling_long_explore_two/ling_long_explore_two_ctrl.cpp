#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

LingLongExploreTwoCtrl::LingLongExploreTwoCtrl()
    : Singleton(this, "[LingLongExploreTwoCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&LingLongExploreTwoCtrl::OnLingLongExploreTwoState);
}

void LingLongExploreTwoCtrl::OnLingLongExploreTwoState(const SCLingLongExploreTwoState& msg) {
  data->is_open = msg.nState != 0;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
