#include "game/fuben/fuben_view/cross_totem_left_view.h"

#include "game/common/view_def.h"

CrossTotemLeftView::CrossTotemLeftView() : XuiBaseView(ViewName::CrossTotemLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 22, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossTotemLeftView::~CrossTotemLeftView() { DeleteMe(); }
