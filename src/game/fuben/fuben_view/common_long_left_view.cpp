#include "game/fuben/fuben_view/common_long_left_view.h"

#include "game/common/view_def.h"

CommonLongLeftView::CommonLongLeftView() : XuiBaseView(ViewName::CommonLongLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/mainui.png"};
  config_tab = {{"fuben_left_ui_cfg", 6, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CommonLongLeftView::~CommonLongLeftView() { DeleteMe(); }
