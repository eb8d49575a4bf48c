#include "game/fuben/fuben_view/fuben_call_view.h"

#include "game/common/view_def.h"

FuBenCallView::FuBenCallView() : XuiBaseView(ViewName::FubenCallView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 5, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FuBenCallView::~FuBenCallView() { DeleteMe(); }
