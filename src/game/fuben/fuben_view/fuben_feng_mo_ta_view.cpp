#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"

#include "game/common/view_def.h"

FubenFengMoTaView::FubenFengMoTaView() : XuiBaseView(ViewName::FubenFengMoTaView) {
  texture_path_list = {"res/xui/fuben_left.png",
                       "res/xui/mainui.png",
                       "res/xui/f_compose.png",
                       "res/xui/f_equipment.png",
                       "res/xui/title.png"};
  config_tab = {{"fuben_left_ui_cfg", 7, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FubenFengMoTaView::~FubenFengMoTaView() { DeleteMe(); }
