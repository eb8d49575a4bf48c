#include "game/fuben/fuben_view/fuben_left_view.h"

#include "game/common/view_def.h"

FuBenLeftView::FuBenLeftView() : XuiBaseView(ViewName::FuBenLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 1, {0}},
                {"fuben_left_ui_cfg", 15, {0}, false},
                {"fuben_left_ui_cfg", 19, {0}, false}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

FuBenLeftView::~FuBenLeftView() { DeleteMe(); }
