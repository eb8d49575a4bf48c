#include "game/fuben/fuben_view/tafang_opt_view.h"

TafangOptView::TafangOptView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 1, {0}}};
  can_penetrate = true;
}

TafangOptView::~TafangOptView() { DeleteMe(); }
