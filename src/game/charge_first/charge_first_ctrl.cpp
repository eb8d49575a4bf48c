#include "game/charge_first/charge_first_ctrl.h"

#include "game/common/view_def.h"
#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"

namespace {
template <class Fn, class... A>
void Call(const Fn& fn, A... a) {
  if (fn) fn(a...);
}
}  // namespace

ChargeFirstCtrl::ChargeFirstCtrl() : Singleton(this, "[ChargeFirstCtrl] Attemp to create a singleton twice !") {
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnLoadingSceneEnter(); });
}

void ChargeFirstCtrl::IsShowEffect() {
  if (data_->GetFirstChargeRemindNum() > 0) {
    Call(head_bar.SetFirstChargeEffect, kEffect);
    Call(head_bar.SetFirstChargeCircle, kCircle);
  } else {
    Call(head_bar.RemoveFirstChareEffect);
    Call(head_bar.RemoveFirstChareCircle);
  }
}

void ChargeFirstCtrl::IsShowCircleEffect() {
  if (data_->GetIsFirstLogin() == 1 && !view_closed_once) Call(head_bar.SetFirstChargeEveryDayOnceCircle, kCircle);
  else Call(head_bar.RemoveEveryDayOnceCircle);
}

void ChargeFirstCtrl::OnChargeFirstViewClose() {
  if (view_closed_once) return;
  view_closed_once = true;
  Call(head_bar.RemoveEveryDayOnceCircle);
}

void ChargeFirstCtrl::OnLoadingSceneEnter() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_card");
}

void ChargeFirstCtrl::SetFirstChargeInfo(int charge_flag, const std::array<int, 3>& day_award_status) {
  data_->charge_flag = charge_flag;
  data_->day_award_status = day_award_status;
  Call(head_bar.UpdateGuideIconPos);
}
