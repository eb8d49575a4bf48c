#include "game/charge_first/charge_first_ctrl.h"

#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"

ChargeFirstCtrl::ChargeFirstCtrl() : Singleton(this, "[ChargeFirstCtrl] Attemp to create a singleton twice !") {
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnLoadingSceneEnter(); });
}

MainuiHeadBar* ChargeFirstCtrl::HeadBar() {
  return MainuiCtrl::Instance && MainuiCtrl::Instance->GetView() ? MainuiCtrl::Instance->GetView()->GetHeadbar() : nullptr;
}

void ChargeFirstCtrl::IsShowEffect() {
  MainuiHeadBar* head = HeadBar();
  if (!head) return;
  if (data_->GetFirstChargeRemindNum() > 0) {
    head->SetFirstChargeEffect(kEffect);
    head->SetFirstChargeCircle(kCircle);
  } else {
    head->RemoveFirstChareEffect();
    head->RemoveFirstChareCircle();
  }
}

void ChargeFirstCtrl::IsShowCircleEffect() {
  MainuiHeadBar* head = HeadBar();
  if (!head) return;
  if (data_->GetIsFirstLogin() == 1 && !view_closed_once) head->SetFirstChargeEveryDayOnceCircle(kCircle);
  else head->RemoveEveryDayOnceCircle();
}

void ChargeFirstCtrl::OnChargeFirstViewClose() {
  if (view_closed_once) return;
  view_closed_once = true;
  if (MainuiHeadBar* head = HeadBar()) head->RemoveEveryDayOnceCircle();
}

void ChargeFirstCtrl::OnLoadingSceneEnter() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_card");
}

void ChargeFirstCtrl::SetFirstChargeInfo(int charge_flag, const std::array<int, 3>& day_award_status) {
  data_->charge_flag = charge_flag;
  data_->day_award_status = day_award_status;
  if (MainuiHeadBar* head = HeadBar()) head->UpdateGuideIconPos();
}
