#include "game/fuben/fuben_view/mibao_fuben_left_view.h"

#include "game/common/view_def.h"

MibaoFuBenLeftView::MibaoFuBenLeftView() : XuiBaseView(ViewName::MibaoFuBenLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 8, {0}}};
  can_penetrate = true;
}

MibaoFuBenLeftView::~MibaoFuBenLeftView() { DeleteMe(); }
