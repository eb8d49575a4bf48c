#include "game/lilian/lilian_ctrl.h"

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"

LilianCtrl::LilianCtrl() : Singleton(this, "[LilianCtrl]:Attempt to create singleton twice!") {}

LilianCtrl::~LilianCtrl() = default;

void LilianCtrl::OnSCLilianInfo(int cur_check_index) {
  data_->cur_check_index = cur_check_index;
  // The head bar's first-recharge tip check, while the HUD has its head bar.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->view)
    if (MainuiHeadBar* bar = MainuiCtrl::Instance->view->GetHeadbar()) bar->UpdateGuideIconPos();
}
