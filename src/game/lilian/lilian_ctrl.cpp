#include "game/lilian/lilian_ctrl.h"

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"

LilianCtrl::LilianCtrl() : Singleton(this, "[LilianCtrl]:Attempt to create singleton twice!") {}

LilianCtrl::~LilianCtrl() = default;

void LilianCtrl::OnSCLilianInfo(int cur_check_index) {
  data_->cur_check_index = cur_check_index;
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView())
    if (MainuiHeadBar* head = MainuiCtrl::Instance->GetView()->GetHeadbar()) head->UpdateGuideIconPos();
}
