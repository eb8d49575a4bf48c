#include "game/fuben/fuben_view/zhuan_sheng_left_view.h"

#include "game/common/view_def.h"

ZhuanShengLeftView::ZhuanShengLeftView() : XuiBaseView(ViewName::ZhuanShengLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 20, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ZhuanShengLeftView::~ZhuanShengLeftView() { DeleteMe(); }
