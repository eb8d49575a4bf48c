#include "game/ling_long_explore/ling_long_explore_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

LingLongExploreCtrl::LingLongExploreCtrl()
    : Singleton(this, "[LingLongExploreCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&LingLongExploreCtrl::OnLingLongExploreState);
}

void LingLongExploreCtrl::OnLingLongExploreState(const SCLingLongExploreState& msg) {
  data->is_open = msg.nState != 0;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
