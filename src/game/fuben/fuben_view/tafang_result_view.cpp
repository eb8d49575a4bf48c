#include "game/fuben/fuben_view/tafang_result_view.h"

TafangResultView::TafangResultView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 2, {0}}, {"fuben_child_view_ui_cfg", 6, {0}}};
  is_modal = true;
}

TafangResultView::~TafangResultView() { DeleteMe(); }
