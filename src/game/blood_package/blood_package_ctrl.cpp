#include "game/blood_package/blood_package_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

BloodPackageCtrl::BloodPackageCtrl() : Singleton(this, "[BloodPackageCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&BloodPackageCtrl::OnBloodPackageActState);
}

void BloodPackageCtrl::OnBloodPackageActState(const SCBloodPackageActState& msg) {
  data->SetActState(msg.nState);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
