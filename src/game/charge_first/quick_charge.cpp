// The recharge redirect of the draw pages: the first-recharge window while its offer lasts.
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

namespace CommonFunc {

void OpenQuickCharge() {
  // Before any first-recharge state (no controller yet) the offer stands open, as at the start.
  const bool first_open = !ChargeFirstCtrl::Instance || ChargeFirstCtrl::Instance->GetData().GetFirstChargeIconOpen();
  if (!first_open) {
    OpenChargeView();
    return;
  }
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
}

}  // namespace CommonFunc
