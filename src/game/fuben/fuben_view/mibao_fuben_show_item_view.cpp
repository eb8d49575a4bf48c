#include "game/fuben/fuben_view/mibao_fuben_show_item_view.h"

MibaoFuBenShowItemView::MibaoFuBenShowItemView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_common.png"};
  config_tab = {{"fuben_left_ui_cfg", 9, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

MibaoFuBenShowItemView::~MibaoFuBenShowItemView() { DeleteMe(); }
