#include "game/fuben/fuben_view/exep_left_view.h"

#include "game/common/view_def.h"

ExepLeftView::ExepLeftView() : XuiBaseView(ViewName::FubenLeftExepView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 4, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ExepLeftView::~ExepLeftView() { DeleteMe(); }
