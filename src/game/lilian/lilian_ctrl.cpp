#include "game/lilian/lilian_ctrl.h"

LilianCtrl::LilianCtrl() : Singleton(this, "[LilianCtrl]:Attempt to create singleton twice!") {}

LilianCtrl::~LilianCtrl() = default;

void LilianCtrl::OnSCLilianInfo(int cur_check_index) {
  data_->cur_check_index = cur_check_index;
  if (update_guide_icon_pos) update_guide_icon_pos();
}
