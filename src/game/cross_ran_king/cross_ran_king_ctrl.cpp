#include "game/cross_ran_king/cross_ran_king_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

CrossRanKingCtrl::CrossRanKingCtrl() : Singleton(this, "[CrossRanKingCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&CrossRanKingCtrl::OnCrossRanKingState);
}

void CrossRanKingCtrl::OnCrossRanKingState(const SCCrossRanKingState& msg) {
  data->nState = msg.nState;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
